"""Drawing helpers shared by the mini-game pictures: shapes with the house outline, groups, colour shades.

Every function returns SVG markup (a string). Coordinates are design units, y down. `line` is the
outline width in the units of the coordinates it is drawn in; pass a wider line when the shape is
drawn small and then scaled up, a thinner one when it is scaled down, so the printed outline stays
close to OUTLINE_WIDTH.
"""
from style import OUTLINE, OUTLINE_WIDTH, PALETTE

LINE = OUTLINE_WIDTH
THIN = OUTLINE_WIDTH / 2


def pictures():
    return {}


def _num(v):
    return f"{v:.2f}".rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def _style(fill, line, stroke=OUTLINE, opacity=None):
    s = f' fill="{fill}"'
    if line:
        s += f' stroke="{stroke}" stroke-width="{_num(line)}" stroke-linejoin="round" stroke-linecap="round"'
    if opacity is not None:
        s += f' opacity="{_num(opacity)}"'
    return s


def circle(cx, cy, r, fill, line=LINE, **kw):
    return f'<circle cx="{_num(cx)}" cy="{_num(cy)}" r="{_num(r)}"{_style(fill, line, **kw)}/>'


def ellipse(cx, cy, rx, ry, fill, line=LINE, rotate=0, **kw):
    t = f' transform="rotate({_num(rotate)} {_num(cx)} {_num(cy)})"' if rotate else ""
    return (f'<ellipse cx="{_num(cx)}" cy="{_num(cy)}" rx="{_num(rx)}" ry="{_num(ry)}"{t}'
            f'{_style(fill, line, **kw)}/>')


def rect(x, y, w, h, fill, line=LINE, r=0, **kw):
    return (f'<rect x="{_num(x)}" y="{_num(y)}" width="{_num(w)}" height="{_num(h)}" rx="{_num(r)}"'
            f'{_style(fill, line, **kw)}/>')


def path(d, fill, line=LINE, **kw):
    return f'<path d="{d}"{_style(fill, line, **kw)}/>'


def polygon(points, fill, line=LINE, **kw):
    pts = " ".join(f"{_num(x)},{_num(y)}" for x, y in points)
    return f'<polygon points="{pts}"{_style(fill, line, **kw)}/>'


def line_path(points, width, colour=OUTLINE, opacity=None):
    """An open stroked polyline of the given width (no fill)."""
    d = "M" + " L".join(f"{_num(x)} {_num(y)}" for x, y in points)
    return path(d, "none", width, stroke=colour, opacity=opacity)


def curve(d, width, colour=OUTLINE, opacity=None):
    """An open stroked path (no fill)."""
    return path(d, "none", width, stroke=colour, opacity=opacity)


def group(body, x=0, y=0, scale=1, rotate=0, flip=False, opacity=None, sy=None):
    """Moves, rotates and scales `body`; flip mirrors it left to right about its own origin."""
    parts = []
    if x or y:
        parts.append(f"translate({_num(x)} {_num(y)})")
    if rotate:
        parts.append(f"rotate({_num(rotate)})")
    sx = -scale if flip else scale
    sy = scale if sy is None else sy
    if sx != 1 or sy != 1:
        parts.append(f"scale({_num(sx)} {_num(sy)})")
    t = f' transform="{" ".join(parts)}"' if parts else ""
    o = f' opacity="{_num(opacity)}"' if opacity is not None else ""
    return f"<g{t}{o}>{body}</g>" if (t or o) else body


def clipped(body, clip_id, clip_shape):
    """`body` clipped to `clip_shape` (SVG markup of the clip region); ids must be unique per picture."""
    return f'<defs><clipPath id="{clip_id}">{clip_shape}</clipPath></defs><g clip-path="url(#{clip_id})">{body}</g>'


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1):
    """A linear gradient definition; stops are (offset 0..1, colour) pairs."""
    s = "".join(f'<stop offset="{_num(o)}" stop-color="{c}"/>' for o, c in stops)
    return (f'<defs><linearGradient id="{gid}" x1="{_num(x1)}" y1="{_num(y1)}" x2="{_num(x2)}" '
            f'y2="{_num(y2)}">{s}</linearGradient></defs>')


def radial(gid, stops):
    s = "".join(f'<stop offset="{_num(o)}" stop-color="{c}" stop-opacity="{_num(a)}"/>' for o, c, a in stops)
    return f'<defs><radialGradient id="{gid}">{s}</radialGradient></defs>'


def shine(cx, cy, rx, ry, rotate=-30, opacity=0.55):
    """The soft white highlight that makes a shape look round."""
    return ellipse(cx, cy, rx, ry, "#ffffff", 0, rotate=rotate, opacity=opacity)


def _rgb(colour):
    c = colour.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    """Colour a blended towards colour b by t (0..1)."""
    ra, rb = _rgb(a), _rgb(b)
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ra, rb))


def darker(colour, t=0.25):
    return mix(colour, "#000000", t)


def lighter(colour, t=0.35):
    return mix(colour, "#ffffff", t)


def star_points(cx, cy, r_out, r_in, n=5, turn=-90):
    import math
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def blob(cx, cy, rx, ry, bumps, depth=0.18, turn=0):
    """A closed bumpy outline (bush, cloud, mane, foam): `bumps` round lobes around an ellipse."""
    import math
    d = []
    for i in range(bumps):
        a0 = math.radians(turn + i * 360 / bumps)
        a1 = math.radians(turn + (i + 1) * 360 / bumps)
        am = (a0 + a1) / 2
        x0, y0 = cx + rx * math.cos(a0), cy + ry * math.sin(a0)
        x1, y1 = cx + rx * math.cos(a1), cy + ry * math.sin(a1)
        k = 1 + depth * 2.2
        qx, qy = cx + rx * k * math.cos(am), cy + ry * k * math.sin(am)
        if i == 0:
            d.append(f"M{x0:.1f} {y0:.1f}")
        d.append(f"Q{qx:.1f} {qy:.1f} {x1:.1f} {y1:.1f}")
    return " ".join(d) + " Z"


_ids = [0]


def uid(prefix):
    """A fresh id for a clip path or gradient, unique within one run of the picture build."""
    _ids[0] += 1
    return f"{prefix}{_ids[0]}"


P = PALETTE
