"""The shared look of every picture: palette, outline and the SVG document wrapper.

Every picture source module under assets/pictures/ defines `pictures()` returning a dict that maps the
packaged file name (for example "Level_Button1.png") to a Picture. Sizes are in design units, which are
the pixels of the packaged PNG.
"""
from dataclasses import dataclass


@dataclass(frozen=True)
class Picture:
    width: int
    height: int
    body: str  # SVG elements drawn on a canvas of width x height, origin top-left, y down


OUTLINE = "#2b1d14"      # thick dark outline of every shape
OUTLINE_WIDTH = 6        # at 1x; thin details use OUTLINE_WIDTH / 2

PALETTE = {
    "sky": "#7fd3ff", "grass": "#6cc644", "leaf": "#2f9e44", "trunk": "#8b5a2b",
    "sun": "#ffd43b", "red": "#ff5a5f", "orange": "#ff922b", "yellow": "#ffe066",
    "green": "#51cf66", "blue": "#339af0", "purple": "#9775fa", "pink": "#f783ac",
    "white": "#ffffff", "cream": "#fff4d6", "grey": "#adb5bd", "dark": "#2b1d14",
    "wood": "#c08552", "water": "#74c0fc", "foam": "#f1f3f5",
}


def svg(picture: Picture) -> str:
    """The complete SVG document of a picture."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{picture.width}" height="{picture.height}" '
            f'viewBox="0 0 {picture.width} {picture.height}">{picture.body}</svg>')


# Shared drawing helpers. Each returns SVG markup; colours are "#rrggbb".

def shade(colour: str, factor: float) -> str:
    """The colour darkened (factor < 1) or lightened towards white (factor > 1)."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    if factor <= 1:
        r, g, b = (round(v * factor) for v in (r, g, b))
    else:
        t = min(1.0, factor - 1)
        r, g, b = (round(v + (255 - v) * t) for v in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"


def _stroke(stroke, width):
    if stroke is None:
        return ""
    return f' stroke="{stroke}" stroke-width="{width:g}" stroke-linejoin="round" stroke-linecap="round"'


def rect(x, y, w, h, fill, r=0, stroke=OUTLINE, width=OUTLINE_WIDTH, extra=""):
    return (f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r:g}" fill="{fill}"'
            f'{_stroke(stroke, width)}{extra}/>')


def circle(cx, cy, r, fill, stroke=OUTLINE, width=OUTLINE_WIDTH, extra=""):
    return f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="{fill}"{_stroke(stroke, width)}{extra}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=OUTLINE, width=OUTLINE_WIDTH, extra=""):
    return (f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="{fill}"'
            f'{_stroke(stroke, width)}{extra}/>')


def path(d, fill, stroke=OUTLINE, width=OUTLINE_WIDTH, extra=""):
    return f'<path d="{d}" fill="{fill}"{_stroke(stroke, width)}{extra}/>'


def polygon(points, fill, stroke=OUTLINE, width=OUTLINE_WIDTH, extra=""):
    text = " ".join(f"{x:g},{y:g}" for x, y in points)
    return f'<polygon points="{text}" fill="{fill}"{_stroke(stroke, width)}{extra}/>'


def group(body, transform="", opacity=1.0):
    attributes = (f' transform="{transform}"' if transform else "") + (f' opacity="{opacity:g}"' if opacity != 1 else "")
    return f"<g{attributes}>{body}</g>"


def gloss(cx, cy, rx, ry, opacity=0.45):
    """The soft white shine on the upper part of a rounded shape."""
    return ellipse(cx, cy, rx, ry, "#ffffff", stroke=None, extra=f' opacity="{opacity:g}"')


def star_points(cx, cy, outer, inner, n=5, turn=-90.0):
    import math
    points = []
    for i in range(2 * n):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(turn + 180.0 * i / n)
        points.append((round(cx + radius * math.cos(angle), 2), round(cy + radius * math.sin(angle), 2)))
    return points


def star(cx, cy, outer, fill=PALETTE["sun"], stroke=OUTLINE, width=OUTLINE_WIDTH, inner_ratio=0.5):
    """A plump five-pointed star with a shine."""
    body = polygon(star_points(cx, cy, outer, outer * inner_ratio), fill, stroke, width)
    return body + polygon(star_points(cx - outer * 0.08, cy - outer * 0.1, outer * 0.45, outer * 0.22),
                          shade(fill, 1.5), stroke=None)


def round_button(size, colour, icon, rim=None):
    """A round push button of `size` x `size` with a darker rim, a shine and an icon drawn on a 100 x 100 grid."""
    rim = rim or shade(colour, 0.7)
    c = size / 2
    w = OUTLINE_WIDTH
    body = circle(c, c, c - w / 2 - 1, rim, width=w)
    body += circle(c, c - size * 0.04, c - w / 2 - size * 0.07, colour, stroke=None)
    body += gloss(c, c - size * 0.22, size * 0.28, size * 0.12, 0.35)
    body += group(icon, f"translate({size * 0.2:g} {size * 0.17:g}) scale({size * 0.006:g})")
    return body


def pill_button(w, h, colour, icon, icon_size=None):
    """A wide rounded push button with a 3D base, a shine and an icon (on a 100 x 100 grid) in the middle."""
    ow = OUTLINE_WIDTH
    r = h / 2 - ow
    base = rect(ow / 2 + 1, ow / 2 + 1, w - ow - 2, h - ow - 2, shade(colour, 0.68), r)
    face = rect(ow / 2 + 1, ow / 2 + 1, w - ow - 2, h - ow - 2 - h * 0.1, colour, r)
    shine = gloss(w / 2, h * 0.28, w * 0.36, h * 0.12, 0.35)
    s = icon_size or h * 0.62
    icon_g = group(icon, f"translate({(w - s) / 2:g} {(h * 0.9 - s) / 2:g}) scale({s / 100:g})")
    return base + face + shine + icon_g


def soft_shadow(cx, cy, rx, ry, opacity=0.18):
    return ellipse(cx, cy, rx, ry, OUTLINE, stroke=None, extra=f' opacity="{opacity:g}"')


def lettering(text, size, cx, baseline, fill, stroke=OUTLINE, width=None, font=None):
    """A line of bold display text as outlined shapes (see lettering.py)."""
    import lettering as letters
    d = letters.text_path(text, size, cx, baseline, font or letters.TITLE_FONT)
    width = width if width is not None else max(4.0, size * 0.12)
    return path(d, fill, stroke, width, extra=' paint-order="stroke"')


# Icons drawn on a 100 x 100 grid (use with group(..., transform) to place and size them).

def icon_play(fill=PALETTE["white"]):
    return path("M32 18 Q28 16 28 22 L28 78 Q28 84 33 81 L80 54 Q85 50 80 46 Z", fill)


def icon_house(fill=PALETTE["white"], door=PALETTE["red"]):
    return (path("M10 50 L50 14 L90 50 Z", fill) + rect(22, 46, 56, 42, fill, 4)
            + rect(41, 60, 18, 28, door, 4, width=OUTLINE_WIDTH * 0.8))


def icon_speaker(on=True, fill=PALETTE["white"]):
    body = path("M12 38 L30 38 L54 16 L54 84 L30 62 L12 62 Z", fill)
    if on:
        body += path("M64 36 Q74 50 64 64", "none", width=OUTLINE_WIDTH * 1.3)
        body += path("M74 26 Q92 50 74 74", "none", width=OUTLINE_WIDTH * 1.3)
    else:
        body += path("M66 34 L90 66 M90 34 L66 66", "none", stroke=PALETTE["red"], width=OUTLINE_WIDTH * 1.8)
    return body


def icon_gear(fill=PALETTE["white"]):
    import math
    points = []
    for i in range(32):
        angle = math.radians(i * 360 / 32)
        radius = 44 if (i // 2) % 2 == 0 else 33
        points.append((round(50 + radius * math.cos(angle), 2), round(50 + radius * math.sin(angle), 2)))
    return polygon(points, fill) + circle(50, 50, 13, PALETTE["grey"])


def icon_games(fill=PALETTE["white"]):
    """Four coloured tiles: more games."""
    return (rect(12, 12, 34, 34, PALETTE["yellow"], 8) + rect(54, 12, 34, 34, PALETTE["green"], 8)
            + rect(12, 54, 34, 34, PALETTE["pink"], 8) + rect(54, 54, 34, 34, fill, 8))


def icon_check(fill=PALETTE["white"]):
    return path("M14 52 L28 38 L42 54 L74 18 L88 32 L42 82 Z", fill)


def icon_cross(fill=PALETTE["white"]):
    return path("M22 10 L50 38 L78 10 L92 24 L64 52 L92 80 L78 94 L50 66 L22 94 L8 80 L36 52 L8 24 Z", fill)


def icon_reload(fill=PALETTE["white"]):
    arc = path("M78 50 A28 28 0 1 1 66 27", "none", width=OUTLINE_WIDTH * 4.2)
    arc += path("M78 50 A28 28 0 1 1 66 27", "none", stroke=fill, width=OUTLINE_WIDTH * 2.4)
    return arc + polygon([(56, 10), (88, 20), (68, 44)], fill)


def icon_heart(fill=PALETTE["red"]):
    return path("M50 86 C20 64 8 48 12 32 C16 14 40 10 50 30 C60 10 84 14 88 32 C92 48 80 64 50 86 Z", fill)


def icon_padlock(fill=PALETTE["grey"]):
    return (path("M30 46 L30 32 A20 20 0 0 1 70 32 L70 46", "none", width=OUTLINE_WIDTH * 1.6)
            + rect(20, 44, 60, 46, fill, 10) + circle(50, 64, 7, OUTLINE, stroke=None)
            + rect(47, 64, 6, 14, OUTLINE, 2, stroke=None))


SKIN = "#ffd9b3"


def icon_hand(fill=SKIN, sleeve=PALETTE["blue"]):
    """A hand pointing up with its index finger; drawn on a 100 x 130 grid, fingertip at (31, 3)."""
    w = OUTLINE_WIDTH
    body = rect(24, 108, 58, 20, sleeve, 6, width=w)
    body += path("M20 70 Q18 56 30 56 L84 56 Q94 56 94 70 L94 96 Q94 114 76 114 L36 114 Q20 114 20 98 Z", fill)
    body += path("M22 62 Q22 3 31 3 Q40 3 40 62 Z", fill)
    body += path("M40 56 Q52 50 58 58 M58 57 Q70 50 76 58 M76 57 Q88 52 94 64", "none", width=w * 0.8)
    body += path("M20 80 Q4 78 6 92 Q10 104 30 100", fill, width=w)
    body += ellipse(28, 12, 4, 6, "#ffffff", stroke=None, extra=' opacity="0.6"')
    return body
