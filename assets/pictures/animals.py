"""The ten animals, drawn once and reused by every picture and skeleton that shows them.

Animals are numbered as everywhere in the game: 1 bear, 2 lion, 3 elephant, 4 monkey, 5 hippo,
6 panda, 7 tiger, 8 giraffe, 9 zebra, 10 fox. They stand facing the viewer, chibi style: a big head
with big friendly eyes, a round body and short limbs.

Body coordinates: design units, y down, origin on the ground between the feet. A standing animal is
about 720 units tall (the giraffe about 940) and 560 wide; see `bounds(n)`. `line` is the outline
width in body units (6 prints at OUTLINE_WIDTH at scale 1; pass 6 / s when drawing at scale s).

Whole pictures
    full_body(n, line=6, eyes="open", mouth="smile")  -> SVG of the standing animal, body coordinates
    face(n, size, line=None, eyes="open", mouth="smile") -> SVG of the head (ears, mane, eyes, mouth)
                                                          fitted in a size x size box centred on (0, 0)
    bounds(n) -> (x0, y0, x1, y1) of full_body in body coordinates, outline included
    head_box(n) -> (x0, y0, x1, y1) of the head with its ears in body coordinates

Parts, for the skeleton rigs
    parts(n, line=6, eyes="open", mouth="smile") -> list of Part in draw order (back to front)
    Part.name    "tail", "leg_left", "leg_right", "torso", "arm_left", "arm_right", "neck" (giraffe, zebra),
                 "mane" (lion, zebra), "ear_left", "ear_right", "head", "eye_left", "eye_right",
                 "mouth", "trunk" (elephant only); left and right as the viewer sees them
    Part.parent  the part it moves with ("torso" is the root; eyes, ears, mouth, mane, trunk follow "head")
    Part.pivot   where the part turns, in body coordinates (hip, shoulder, neck, ear root, eye centre...)
    Part.body    SVG of the part drawn around its pivot: local (0, 0) is the pivot, axes as the body's
    Part.box     (x0, y0, x1, y1) of Part.body in its local coordinates, outline included
    Eye variants: "open", "closed" (happy arcs), "wide". Mouth variants: "smile", "open", "chew".

Where overlays sit (thorns, dirt, bruise, cuts, foam, suds, drops, caps, goggles, belts)
    anchors(n) -> dict name -> Anchor(part, x, y) in body coordinates: "cap" (top of the head), "goggles"
                 (between the eyes), "belt" (waist centre), "cheek", "forehead", "chest", "belly",
                 "shoulder_left/right", "elbow_left/right", "paw_left/right", "knee_left/right",
                 "foot_left/right", "hip_left/right"; the overlay pictures themselves are in animal_items.
    skin_points(n) -> list of Anchor spread over the animal (head, body, arms, legs), 24 of them, for
                 foam, suds, water drops and dirt.
    head_width(n) -> width of the head at the eye line, for sizing caps and goggles.
"""
import math
import re
from dataclasses import dataclass

from games import art
from games.art import circle, ellipse, path, group, mix, darker, lighter, shine
from style import OUTLINE

NAMES = {1: "bear", 2: "lion", 3: "elephant", 4: "monkey", 5: "hippo",
         6: "panda", 7: "tiger", 8: "giraffe", 9: "zebra", 10: "fox"}

INK = "#2b1d14"
BLUSH = "#ff8fab"


def pictures():
    return {}


@dataclass(frozen=True)
class Part:
    name: str
    parent: str | None
    pivot: tuple[float, float]
    body: str
    box: tuple[float, float, float, float]


@dataclass(frozen=True)
class Anchor:
    part: str
    x: float
    y: float


# ---------------------------------------------------------------------------------------------------
# Colours and layout of each animal

COLOURS = {
    1: dict(fur="#b8763e", light="#f4d6a8", inner="#e8a77c", nose="#3b2417", foot="#f4d6a8"),
    2: dict(fur="#f8b93b", light="#fff1c9", inner="#f59d63", nose="#8a4b2a", mane="#d8681c", foot="#fff1c9"),
    3: dict(fur="#a7b8cc", light="#c9d6e4", inner="#f7b6c9", nose="#6f8299", foot="#eef3f8"),
    4: dict(fur="#8d5b3b", light="#f6cf9f", inner="#f6cf9f", nose="#5a3722", foot="#f6cf9f"),
    5: dict(fur="#b79ddb", light="#dccbf1", inner="#f7b0c8", nose="#6e5690", foot="#dccbf1"),
    6: dict(fur="#ffffff", light="#ffffff", inner="#5a5a66", nose="#2f2f38", dark="#34343e", foot="#5a5a66"),
    7: dict(fur="#ff8d2b", light="#fff8ec", inner="#fff8ec", nose="#f06d8e", stripe="#2b1d14", foot="#fff8ec"),
    8: dict(fur="#ffd34f", light="#fff0c2", inner="#f7b6a0", nose="#8a4f1d", spot="#c97a31", foot="#7a4a22"),
    9: dict(fur="#ffffff", light="#ffffff", inner="#f7b0c8", nose="#2f2f38", stripe="#34343e",
            muzzle="#6a6a78", foot="#34343e"),
    10: dict(fur="#ff7d29", light="#ffffff", inner="#5c3322", nose="#2b1d14", foot="#5c3322"),
}

# Head centre and radii, eye centre (x mirrored), eye size factor, neck (head pivot) y.
HEADS = {
    1: dict(cy=-540, rx=178, ry=158, eye=(64, -560), eye_k=1.0, neck=-395),
    2: dict(cy=-540, rx=158, ry=148, eye=(60, -560), eye_k=1.0, neck=-395),
    3: dict(cy=-545, rx=165, ry=155, eye=(66, -570), eye_k=0.95, neck=-395),
    4: dict(cy=-540, rx=160, ry=148, eye=(56, -565), eye_k=0.95, neck=-395),
    5: dict(cy=-530, rx=170, ry=150, eye=(60, -610), eye_k=0.85, neck=-390),
    6: dict(cy=-540, rx=180, ry=158, eye=(66, -548), eye_k=0.82, neck=-395),
    7: dict(cy=-540, rx=176, ry=155, eye=(64, -565), eye_k=1.0, neck=-395),
    8: dict(cy=-715, rx=132, ry=138, eye=(56, -738), eye_k=0.92, neck=-590),
    9: dict(cy=-575, rx=132, ry=160, eye=(56, -610), eye_k=0.9, neck=-400),
    10: dict(cy=-550, rx=170, ry=140, eye=(62, -568), eye_k=0.95, neck=-395),
}

HIP_Y = -160
SHOULDER = (118, -335)
HIP_X = 62


def head_width(n):
    return 2 * HEADS[n]["rx"]


# ---------------------------------------------------------------------------------------------------
# Drawing helpers

def _union(shapes, fill, line):
    """Shapes filled as one silhouette with a single outer outline."""
    under = "".join(s.format(fill=OUTLINE, stroke=OUTLINE, w=2 * line) for s in shapes)
    over = "".join(s.format(fill=fill, stroke="none", w=0) for s in shapes)
    return under + over


def _e(cx, cy, rx, ry, rot=0):
    t = f' transform="rotate({rot} {cx} {cy})"' if rot else ""
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}"{t} fill="{{fill}}" stroke="{{stroke}}" '
            f'stroke-width="{{w}}" stroke-linejoin="round"/>')


def _p(d):
    return f'<path d="{d}" fill="{{fill}}" stroke="{{stroke}}" stroke-width="{{w}}" stroke-linejoin="round"/>'


def _tube(d, width, fill, line):
    """A round-ended tube along path d (tails, trunks, necks of thin things)."""
    return (f'<path d="{d}" fill="none" stroke="{OUTLINE}" stroke-width="{width + 2 * line}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{fill}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round"/>')


def _wedge(bx, by, tx, ty, w):
    """A tapering stripe from a base point (wide) to a tip point."""
    dx, dy = tx - bx, ty - by
    d = math.hypot(dx, dy) or 1
    nx, ny = -dy / d * w / 2, dx / d * w / 2
    mx, my = bx + dx * 0.55, by + dy * 0.55
    return (f"M{bx + nx:.1f} {by + ny:.1f} Q{mx + nx * 0.9:.1f} {my + ny * 0.9:.1f} {tx:.1f} {ty:.1f} "
            f"Q{mx - nx * 0.9:.1f} {my - ny * 0.9:.1f} {bx - nx:.1f} {by - ny:.1f} Z")


def _clip(body, shape_markup):
    cid = art.uid("ac")
    shape = shape_markup.format(fill="#000", stroke="none", w=0)
    return f'<defs><clipPath id="{cid}">{shape}</clipPath></defs><g clip-path="url(#{cid})">{body}</g>'


def _outline_only(shape_markup, line):
    return shape_markup.format(fill="none", stroke=OUTLINE, w=line)


def _filled(shape_markup, fill, line):
    return shape_markup.format(fill=fill, stroke=OUTLINE, w=line)


def _bare(shape_markup, fill):
    return shape_markup.format(fill=fill, stroke="none", w=0)


def _patterned(shape_markup, fill, pattern, line):
    """A shape filled with `fill`, a pattern (stripes, spots) clipped inside it, then its outline."""
    return _bare(shape_markup, fill) + _clip(pattern, shape_markup) + _outline_only(shape_markup, line)


# ---------------------------------------------------------------------------------------------------
# Limbs, torso, tail

def _leg(n, side, line):
    c = COLOURS[n]
    x = side * HIP_X
    fur = c.get("dark", c["fur"]) if n == 6 else c["fur"]
    leg = _e(x + side * 4, -95, 50, 88)
    foot = _e(x + side * 12, -26, 60, 30)
    body = []
    if n == 9:
        stripes = "".join(path(_wedge(x - side * 60, y, x + side * 20, y + 8, 22), c["stripe"], 0)
                          for y in (-150, -110, -70))
        body.append(_patterned(leg, c["fur"], stripes, line))
    elif n == 10:
        sock = _bare(_e(x + side * 4, -40, 60, 60), c["foot"])
        body.append(_patterned(leg, fur, sock, line))
    elif n == 8:
        spots = circle(x - side * 12, -130, 18, c["spot"], 0) + circle(x + side * 22, -85, 14, c["spot"], 0)
        body.append(_patterned(leg, fur, spots, line))
    else:
        body.append(_filled(leg, fur, line))
    foot_fill = c["foot"] if n in (8, 9, 10) else lighter(fur, 0.1) if n != 6 else c["dark"]
    body.append(_filled(foot, foot_fill, line))
    if n in (1, 2, 4, 5, 7):
        body.append(ellipse(x + side * 12, -24, 30, 14, c["light"], 0, opacity=0.9))
    if n == 3:
        for k in (-1, 0, 1):
            body.append(ellipse(x + side * 12 + k * 24, -14, 10, 8, c["foot"], line / 2))
    if n in (8, 9):
        body.append(path(f"M{x + side * 12 - 8} -52 L{x + side * 12} -2", "none", line / 2))
    return "".join(body)


def _arm(n, side, line):
    c = COLOURS[n]
    sx, sy = side * SHOULDER[0], SHOULDER[1]
    fur = c.get("dark", c["fur"]) if n == 6 else c["fur"]
    arm = _e(sx + side * 32, sy + 62, 40, 86, rot=-side * 22)
    paw = _e(sx + side * 62, sy + 128, 40, 36)
    body = []
    if n == 9:
        stripes = "".join(path(_wedge(sx + side * 90, sy + dy, sx - side * 10, sy + dy - 10, 20), c["stripe"], 0)
                          for dy in (20, 60, 100))
        body.append(_patterned(arm, fur, stripes, line))
    elif n == 7:
        stripes = "".join(path(_wedge(sx + side * 80, sy + dy, sx + side * 30, sy + dy + 6, 16), c["stripe"], 0)
                          for dy in (30, 75))
        body.append(_patterned(arm, fur, stripes, line))
    else:
        body.append(_filled(arm, fur, line))
    paw_fill = c["foot"] if n in (9, 10) else c["dark"] if n == 6 else lighter(fur, 0.12)
    if n == 4:
        paw_fill = c["light"]
    body.append(_filled(paw, paw_fill, line))
    body.append(path(f"M{sx + side * 48} {sy + 150} Q{sx + side * 52} {sy + 140} {sx + side * 50} {sy + 132}",
                     "none", line / 2))
    body.append(path(f"M{sx + side * 72} {sy + 152} Q{sx + side * 74} {sy + 142} {sx + side * 70} {sy + 134}",
                     "none", line / 2))
    return "".join(body)


def _torso(n, line):
    c = COLOURS[n]
    t = _e(0, -250, 140, 152)
    belly = ellipse(0, -228, 88, 104, c["light"], 0)
    if n == 6:
        band = _bare(_e(0, -370, 170, 70), c["dark"])
        return _patterned(t, c["fur"], band + ellipse(0, -215, 80, 90, "#f4f4f8", 0), line)
    if n == 7:
        stripes = "".join(path(_wedge(side * 150, y, side * 70, y + 14, 34), c["stripe"], 0)
                          for side in (-1, 1) for y in (-330, -260, -190))
        return _patterned(t, c["fur"], belly + stripes, line)
    if n == 9:
        stripes = "".join(path(_wedge(side * 150, y, side * 40, y + 20, 34), c["stripe"], 0)
                          for side in (-1, 1) for y in (-350, -285, -220, -155))
        return _patterned(t, c["fur"], stripes, line)
    if n == 8:
        spots = "".join(path(art.blob(x, y, r, r * 0.85, 6, 0.08), c["spot"], 0)
                        for x, y, r in ((-95, -300, 30), (-70, -190, 26), (95, -310, 28), (100, -195, 30),
                                        (-20, -360, 20), (35, -140, 18)))
        return _patterned(t, c["fur"], ellipse(0, -230, 70, 95, c["light"], 0) + spots, line)
    if n == 10:
        chest = path("M-80 -400 Q0 -300 80 -400 Q95 -250 0 -150 Q-95 -250 -80 -400 Z", c["light"], 0)
        return _patterned(t, c["fur"], chest, line)
    if n == 3:
        return _patterned(t, c["fur"], ellipse(0, -230, 92, 108, lighter(c["fur"], 0.25), 0), line)
    return _patterned(t, c["fur"], belly, line)


def _tail(n, line):
    c = COLOURS[n]
    fur = c["fur"]
    if n in (1, 5, 6):
        r = 34 if n != 5 else 26
        return circle(128, -150, r, fur if n != 6 else "#ffffff", line)
    if n == 2:
        return (_tube("M110 -170 C190 -180 220 -250 250 -320", 22, fur, line)
                + path(art.blob(258, -338, 30, 34, 7, 0.12, 10), c["mane"], line))
    if n == 3:
        return (_tube("M110 -170 C160 -170 180 -200 195 -240", 16, fur, line)
                + path("M188 -262 L205 -226 L176 -236 Z", darker(fur, 0.35), line / 2))
    if n == 4:
        return _tube("M110 -170 C230 -160 260 -280 210 -330 C175 -365 150 -320 185 -300", 26, fur, line)
    if n == 7:
        d = "M110 -170 C200 -170 240 -240 250 -320"
        return (_tube(d, 32, fur, line)
                + "".join(path(_wedge(x - 18, y, x + 18, y + 4, 12), c["stripe"], 0)
                          for x, y in ((175, -186), (220, -228), (243, -280)))
                + circle(252, -326, 14, c["stripe"], 0))
    if n == 8:
        return (_tube("M110 -170 C170 -170 190 -210 200 -250", 14, fur, line)
                + path("M188 -246 C180 -285 222 -300 214 -258 Z", c["spot"], line))
    if n == 9:
        return (_tube("M110 -170 C170 -170 190 -210 200 -250", 16, fur, line)
                + path("M186 -244 C176 -290 226 -300 214 -254 Z", c["stripe"], line))
    d = ("M100 -190 C150 -240 260 -260 300 -350 C320 -300 300 -200 250 -160 C200 -130 130 -140 100 -160 Z")
    tip = path("M300 -350 C318 -310 312 -260 290 -230 C270 -260 265 -300 300 -350 Z", c["light"], 0)
    return _patterned(_p(d), fur, tip, line)


# ---------------------------------------------------------------------------------------------------
# Heads

def _eye(n, side, line, kind):
    h = HEADS[n]
    k = h["eye_k"]
    x, y = side * h["eye"][0], h["eye"][1]
    if kind == "closed":
        w = 34 * k
        return path(f"M{x - w} {y + 4} Q{x} {y - 30 * k} {x + w} {y + 4}", "none", line * 1.3)
    rx, ry = 38 * k, 46 * k
    if kind == "wide":
        rx, ry = rx * 1.12, ry * 1.12
    px = x - side * 3
    return (ellipse(x, y, rx, ry, "#ffffff", line)
            + ellipse(px, y + 6 * k, rx * 0.66, ry * 0.7, INK, 0)
            + circle(px + 9 * k, y - 8 * k, 10 * k, "#ffffff", 0)
            + circle(px - 8 * k, y + 16 * k, 5 * k, "#ffffff", 0))


def _mouth_at(n):
    h = HEADS[n]
    return {5: (0, -430), 8: (0, -612), 9: (0, -445), 3: (0, -460), 10: (0, -470)}.get(n, (0, h["cy"] + 88))


def _mouth(n, line, kind):
    x, y = _mouth_at(n)
    w = 64 if n == 5 else 34
    if kind == "open":
        return (path(f"M{x - w} {y - 6} Q{x} {y + 70} {x + w} {y - 6} Q{x} {y + 8} {x - w} {y - 6} Z",
                     "#a3223a", line)
                + path(f"M{x - w * 0.5} {y + 26} Q{x} {y + 6} {x + w * 0.5} {y + 26} Q{x} {y + 46} "
                       f"{x - w * 0.5} {y + 26} Z", "#ff7a8a", 0))
    if kind == "chew":
        return (ellipse(x - 10, y + 6, w * 0.55, 14, "#a3223a", line)
                + path(f"M{x + w * 0.3} {y + 2} Q{x + w * 0.7} {y - 6} {x + w} {y - 2}", "none", line * 0.8))
    teeth = ""
    if n == 5:
        teeth = (path(f"M{x - 34} {y + 12} l10 22 l12 -18 Z", "#ffffff", line / 2)
                 + path(f"M{x + 34} {y + 12} l-10 22 l-12 -18 Z", "#ffffff", line / 2))
    return teeth + path(f"M{x - w} {y - 4} Q{x - w / 2} {y + 24} {x} {y + 2} Q{x + w / 2} {y + 24} {x + w} {y - 4}",
                        "none", line * 1.1)


def _nose(x, y, colour, line, w=50, h=32):
    return (path(f"M{x - w / 2} {y - h / 2} Q{x} {y - h * 0.8} {x + w / 2} {y - h / 2} Q{x + w * 0.3} {y + h / 2} "
                 f"{x} {y + h / 2} Q{x - w * 0.3} {y + h / 2} {x - w / 2} {y - h / 2} Z", colour, line)
            + ellipse(x - w * 0.14, y - h * 0.28, w * 0.16, h * 0.12, "#ffffff", 0, opacity=0.6))


BLUSH_AT = {5: (110, -500), 8: (95, -690), 9: (74, -545), 10: (96, -505)}


def _cheeks(n, line):
    h = HEADS[n]
    x, y = BLUSH_AT.get(n, (h["eye"][0] + 55, h["eye"][1] + 70))
    return (ellipse(-x, y, 26, 15, BLUSH, 0, opacity=0.55) + ellipse(x, y, 26, 15, BLUSH, 0, opacity=0.55))


def _head_shape(n):
    h = HEADS[n]
    cy, rx, ry = h["cy"], h["rx"], h["ry"]
    if n == 5:
        return [_e(0, -590, 138, 112), _e(0, -460, 172, 102)]
    if n == 8:
        return [_e(0, cy, rx, ry), _e(0, -628, 108, 76)]
    if n == 9:
        return [_e(0, cy, rx, ry), _e(0, -462, 112, 80)]
    if n == 10:
        return [_p("M0 -690 C105 -690 160 -650 170 -575 C178 -535 200 -505 228 -478 C160 -430 85 -405 0 -402 "
                   "C-85 -405 -160 -430 -228 -478 C-200 -505 -178 -535 -170 -575 C-160 -650 -105 -690 0 -690 Z")]
    return [_e(0, cy, rx, ry)]


def _head_inside(n, line):
    """Markings drawn inside the head silhouette (clipped): muzzles, stripes, spots, patches."""
    c, h = COLOURS[n], HEADS[n]
    cy = h["cy"]
    if n == 1:
        return ellipse(0, -475, 82, 60, c["light"], line)
    if n == 2:
        return (ellipse(-40, -478, 52, 40, c["light"], line) + ellipse(40, -478, 52, 40, c["light"], line)
                + ellipse(0, -478, 50, 36, c["light"], 0)
                + "".join(circle(sx * dx, -478 + dy, 5, darker(c["fur"], 0.4), 0)
                          for sx in (-1, 1) for dx, dy in ((40, -6), (58, 8), (36, 14))))
    if n == 3:
        return ellipse(0, -640, 90, 30, lighter(c["fur"], 0.25), 0, opacity=0.7)
    if n == 4:
        face = [_e(-52, -572, 70, 72), _e(52, -572, 70, 72), _e(0, -478, 108, 78)]
        return _union(face, c["light"], line) + path("M-6 -690 Q20 -730 30 -690", "none", line)
    if n == 5:
        return (_bare(_e(0, -460, 172, 102), c["light"])
                + _outline_only(_e(0, -460, 172, 102), line))
    if n == 6:
        return (ellipse(-68, -542, 56, 72, c["dark"], 0, rotate=28)
                + ellipse(68, -542, 56, 72, c["dark"], 0, rotate=-28)
                + ellipse(0, -472, 70, 50, "#f4f4f8", 0))
    if n == 7:
        stripes = [(-26, -700, -20, -630, 26), (0, -702, 0, -615, 26), (26, -700, 20, -630, 26),
                   (-185, -560, -120, -548, 26), (-185, -505, -125, -500, 24),
                   (185, -560, 120, -548, 26), (185, -505, 125, -500, 24)]
        return ("".join(path(_wedge(a, b, cc, d, w), c["stripe"], 0) for a, b, cc, d, w in stripes)
                + _union([_e(-52, -472, 66, 52), _e(52, -472, 66, 52), _e(0, -440, 50, 40)], c["light"], line))
    if n == 8:
        spots = "".join(path(art.blob(x, y, r, r * 0.8, 6, 0.08), c["spot"], 0)
                        for x, y, r in ((-88, -770, 24), (80, -790, 20), (104, -710, 17), (-108, -705, 15)))
        return spots + _bare(_e(0, -628, 108, 76), c["light"]) + _outline_only(_e(0, -628, 108, 76), line)
    if n == 9:
        stripes = [(-40, -740, -20, -670, 24), (0, -742, 0, -660, 24), (40, -740, 20, -670, 24),
                   (-140, -640, -80, -625, 22), (-140, -580, -85, -570, 22),
                   (140, -640, 80, -625, 22), (140, -580, 85, -570, 22)]
        return ("".join(path(_wedge(a, b, cc, d, w), c["stripe"], 0) for a, b, cc, d, w in stripes)
                + _bare(_e(0, -462, 112, 80), c["muzzle"]) + _outline_only(_e(0, -462, 112, 80), line))
    cheeks = _p("M-228 -478 C-170 -520 -110 -520 -60 -490 Q0 -470 60 -490 C110 -520 170 -520 228 -478 "
                "C160 -430 85 -402 0 -402 C-85 -402 -160 -430 -228 -478 Z")
    return _filled(cheeks, c["light"], line)


def _head_front(n, line):
    """Noses and other features drawn over the head, unclipped."""
    c = COLOURS[n]
    if n == 1:
        return _nose(0, -500, c["nose"], line)
    if n == 2:
        return _nose(0, -505, c["nose"], line, 44, 30)
    if n == 3:
        return ""
    if n == 4:
        return ellipse(-12, -505, 7, 9, c["nose"], 0) + ellipse(12, -505, 7, 9, c["nose"], 0)
    if n == 5:
        return (ellipse(-58, -488, 16, 12, c["nose"], 0, rotate=-20)
                + ellipse(58, -488, 16, 12, c["nose"], 0, rotate=20))
    if n == 6:
        return _nose(0, -492, c["nose"], line, 46, 30)
    if n == 7:
        return _nose(0, -485, c["nose"], line, 44, 28)
    if n == 8:
        return ellipse(-36, -642, 10, 14, c["nose"], 0) + ellipse(36, -642, 10, 14, c["nose"], 0)
    if n == 9:
        return ellipse(-40, -478, 12, 16, INK, 0) + ellipse(40, -478, 12, 16, INK, 0)
    return _nose(0, -497, c["nose"], line, 46, 30)


def _ears(n, side, line):
    c, h = COLOURS[n], HEADS[n]
    s = side
    if n in (1, 7):
        x, y = s * 128, -668
        return circle(x, y, 52, c["fur"], line) + circle(x, y + 4, 30, c["inner"], 0)
    if n == 2:
        return circle(s * 108, -660, 36, c["fur"], line) + circle(s * 108, -656, 20, c["inner"], 0)
    if n == 3:
        x, y = s * 222, -548
        return (ellipse(x, y, 118, 142, c["fur"], line, rotate=s * 12)
                + ellipse(x + s * 10, y + 6, 80, 102, c["inner"], 0, rotate=s * 12))
    if n == 4:
        x, y = s * 172, -548
        return circle(x, y, 58, c["fur"], line) + circle(x + s * 4, y, 36, c["light"], 0)
    if n == 5:
        x, y = s * 100, -688
        return ellipse(x, y, 30, 26, c["fur"], line) + ellipse(x, y + 2, 16, 13, c["inner"], 0)
    if n == 6:
        return circle(s * 132, -668, 54, c["dark"], line)
    if n == 8:
        x, y = s * 148, -770
        return (ellipse(x, y, 58, 24, c["fur"], line, rotate=s * 24)
                + ellipse(x, y, 36, 12, c["inner"], 0, rotate=s * 24))
    if n == 9:
        x = s * 100
        d = f"M{x - s * 30} -690 Q{x - s * 12} -790 {x + s * 22} -820 Q{x + s * 52} -760 {x + s * 34} -690 Z"
        di = f"M{x - s * 14} -700 Q{x} -770 {x + s * 20} -795 Q{x + s * 36} -750 {x + s * 24} -700 Z"
        return path(d, c["fur"], line) + path(di, c["inner"], 0)
    x = s * 112
    d = f"M{x - s * 58} -650 Q{x - s * 20} -760 {x + s * 40} -812 Q{x + s * 78} -720 {x + s * 66} -610 Z"
    di = f"M{x - s * 30} -660 Q{x} -740 {x + s * 36} -770 Q{x + s * 56} -710 {x + s * 46} -640 Z"
    return path(d, c["fur"], line) + path(di, c["inner"], 0)


def _mane(n, line):
    c = COLOURS[n]
    if n == 2:
        return (path(art.blob(0, -545, 212, 200, 14, 0.13), c["mane"], line)
                + path(art.blob(0, -545, 180, 170, 14, 0.1, 12), mix(c["mane"], c["fur"], 0.35), 0))
    tufts = "".join(path(f"M{x - 22} {y + 28} Q{x - 18} {y - 30} {x} {y - 40} Q{x + 18} {y - 30} {x + 22} {y + 28} Z",
                         c["stripe"] if i % 2 == 0 else "#ffffff", line)
                    for i, (x, y) in enumerate(((-36, -722), (36, -722), (-12, -742), (12, -742))))
    return tufts + path("M-14 -772 Q0 -810 14 -772 L10 -700 L-10 -700 Z", c["stripe"], line)


def _trunk(line):
    c = COLOURS[3]
    d = "M0 -520 C0 -450 -16 -400 4 -372 C22 -348 58 -356 62 -388"
    rings = "".join(path(f"M{-30 + dx} {y} Q{dx} {y + 10} {30 + dx} {y}", "none", line * 0.6)
                    for dx, y in ((0, -470), (-4, -435), (-2, -402)))
    return (path("M-58 -452 Q-82 -410 -62 -388 Q-58 -418 -38 -440 Z", "#fffaf0", line)
            + path("M58 -452 Q82 -410 62 -388 Q58 -418 38 -440 Z", "#fffaf0", line)
            + _tube(d, 68, c["fur"], line) + rings
            + ellipse(63, -389, 14, 9, darker(c["fur"], 0.35), 0, rotate=-30))


def _head(n, line):
    shapes = _head_shape(n)
    c = COLOURS[n]
    fill = c["fur"]
    inside = _head_inside(n, line)
    body = _union(shapes, fill, line) if len(shapes) > 1 else _bare(shapes[0], fill)
    body += _clip(inside, "".join(shapes)) if n in (6, 7, 8, 9) else inside
    if len(shapes) == 1:
        body += _outline_only(shapes[0], line)
    h = HEADS[n]
    body += shine(-h["rx"] * 0.45, h["cy"] - h["ry"] * 0.55, h["rx"] * 0.22, h["ry"] * 0.1, -25, 0.35)
    body += _cheeks(n, line) + _head_front(n, line)
    return body


def _zebra_neck(line):
    c = COLOURS[9]
    shape = _p("M-104 -320 C-84 -380 -68 -420 -60 -480 L60 -480 C68 -420 84 -380 104 -320 Z")
    stripes = "".join(path(_wedge(side * 80, y, side * 20, y + 12, 22), c["stripe"], 0)
                      for side in (-1, 1) for y in (-440, -395, -350))
    return _patterned(shape, c["fur"], stripes, line)


def _neck(line):
    c = COLOURS[8]
    shape = _p("M-66 -380 C-62 -470 -56 -540 -54 -620 L54 -620 C56 -540 62 -470 66 -380 Z")
    spots = "".join(path(art.blob(x, y, r, r * 0.8, 6, 0.08), c["spot"], 0)
                    for x, y, r in ((-26, -440, 22), (30, -495, 20), (-20, -555, 18), (34, -590, 12)))
    return _patterned(shape, c["fur"], spots, line)


# ---------------------------------------------------------------------------------------------------
# Bounds of SVG markup (conservative: control points of paths count)

_NUM = re.compile(r"-?\d+(?:\.\d+)?")


def _bounds(markup, line):
    xs, ys = [], []
    for m in re.finditer(r'<(circle|ellipse|path)\b([^>]*)>', markup):
        tag, attrs = m.group(1), m.group(2)
        a = dict(re.findall(r'([\w-]+)="([^"]*)"', attrs))
        w = float(a.get("stroke-width", 0) or 0) / 2
        if a.get("stroke") in (None, "none"):
            w = 0
        if tag == "circle":
            cx, cy, r = float(a["cx"]), float(a["cy"]), float(a["r"])
            xs += [cx - r - w, cx + r + w]
            ys += [cy - r - w, cy + r + w]
        elif tag == "ellipse":
            cx, cy = float(a["cx"]), float(a["cy"])
            r = max(float(a["rx"]), float(a["ry"])) if "rotate" in a.get("transform", "") else None
            rx, ry = (r, r) if r else (float(a["rx"]), float(a["ry"]))
            xs += [cx - rx - w, cx + rx + w]
            ys += [cy - ry - w, cy + ry + w]
        else:
            nums = [float(v) for v in _NUM.findall(re.sub(r"[a-z]", " ", a["d"].split("l")[0]))]
            for i in range(0, len(nums) - 1, 2):
                xs += [nums[i] - w, nums[i] + w]
                ys += [nums[i + 1] - w, nums[i + 1] + w]
    if not xs:
        return (0, 0, 0, 0)
    return (min(xs), min(ys), max(xs), max(ys))


def _part(name, parent, pivot, markup, line):
    x0, y0, x1, y1 = _bounds(markup, line)
    px, py = pivot
    body = f'<g transform="translate({-px} {-py})">{markup}</g>'
    return Part(name, parent, pivot, body, (x0 - px, y0 - py, x1 - px, y1 - py))


# ---------------------------------------------------------------------------------------------------
# Public API

def parts(n, line=6, eyes="open", mouth="smile"):
    if n not in NAMES:
        raise ValueError(f"no animal {n}")
    h = HEADS[n]
    neck_parent = "neck" if n == 8 else "torso"
    ps = [
        _part("tail", "torso", (110, -175), _tail(n, line), line),
        _part("leg_left", "torso", (-HIP_X, HIP_Y), _leg(n, -1, line), line),
        _part("leg_right", "torso", (HIP_X, HIP_Y), _leg(n, 1, line), line),
        _part("torso", None, (0, HIP_Y), _torso(n, line), line),
        _part("arm_left", "torso", (-SHOULDER[0], SHOULDER[1]), _arm(n, -1, line), line),
        _part("arm_right", "torso", (SHOULDER[0], SHOULDER[1]), _arm(n, 1, line), line),
    ]
    if n == 8:
        ps.append(_part("neck", "torso", (0, -385), _neck(line), line))
    if n == 9:
        ps.append(_part("neck", "torso", (0, -385), _zebra_neck(line), line))
    if n in (2, 9):
        ps.append(_part("mane", "head", (0, h["cy"]), _mane(n, line), line))
    ear_y = {3: -548, 4: -548, 8: -770}.get(n, h["cy"] - h["ry"] * 0.75)
    ear_x = {3: 150, 4: 150, 8: 112}.get(n, h["rx"] * 0.6)
    ps += [
        _part("ear_left", "head", (-ear_x, ear_y), _ears(n, -1, line), line),
        _part("ear_right", "head", (ear_x, ear_y), _ears(n, 1, line), line),
    ]
    if n == 8:
        horns = "".join(_tube(f"M{s * 42} -825 L{s * 50} -880", 20, COLOURS[8]["fur"], line)
                        + circle(s * 51, -888, 22, COLOURS[8]["nose"], line) for s in (-1, 1))
        ps[-1] = _part("ear_right", "head", (ear_x, ear_y), _ears(n, 1, line), line)
        ps.insert(-2, _part("horns", "head", (0, -825), horns, line))
    ps.append(_part("head", neck_parent, (0, h["neck"]), _head(n, line), line))
    ex, ey = h["eye"]
    ps += [
        _part("eye_left", "head", (-ex, ey), _eye(n, -1, line, eyes), line),
        _part("eye_right", "head", (ex, ey), _eye(n, 1, line, eyes), line),
        _part("mouth", "head", _mouth_at(n), _mouth(n, line, mouth), line),
    ]
    if n == 3:
        ps.append(_part("trunk", "head", (0, -520), _trunk(line), line))
    return ps


def _compose(ps):
    return "".join(f'<g transform="translate({p.pivot[0]} {p.pivot[1]})">{p.body}</g>' for p in ps)


def _box_of(ps):
    boxes = [(p.box[0] + p.pivot[0], p.box[1] + p.pivot[1], p.box[2] + p.pivot[0], p.box[3] + p.pivot[1])
             for p in ps]
    return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))


def full_body(n, line=6, eyes="open", mouth="smile"):
    return _compose(parts(n, line, eyes, mouth))


def bounds(n):
    return _box_of(parts(n))


HEAD_PARTS = ("mane", "horns", "ear_left", "ear_right", "head", "eye_left", "eye_right", "mouth", "trunk")


def head_box(n):
    return _box_of([p for p in parts(n) if p.name in HEAD_PARTS])


def face(n, size, line=None, eyes="open", mouth="smile"):
    """The head alone, scaled to fit a size x size box centred on (0, 0)."""
    x0, y0, x1, y1 = head_box(n)
    k = size / max(x1 - x0, y1 - y0)
    lw = (line if line is not None else 5) / k
    ps = [p for p in parts(n, lw, eyes, mouth) if p.name in HEAD_PARTS]
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    return group(group(_compose(ps), -cx, -cy), scale=k)


def anchors(n):
    h = HEADS[n]
    ex, ey = h["eye"]
    top = h["cy"] - h["ry"]
    sx, sy = SHOULDER
    a = {
        "cap": Anchor("head", 0, top + 10), "goggles": Anchor("head", 0, ey),
        "forehead": Anchor("head", 0, ey - 70), "cheek": Anchor("head", ex + 60, ey + 70),
        "belt": Anchor("torso", 0, -175), "chest": Anchor("torso", 0, -330), "belly": Anchor("torso", 0, -230),
    }
    for side, name in ((-1, "left"), (1, "right")):
        a[f"shoulder_{name}"] = Anchor(f"arm_{name}", side * (sx + 20), sy + 20)
        a[f"elbow_{name}"] = Anchor(f"arm_{name}", side * (sx + 38), sy + 70)
        a[f"paw_{name}"] = Anchor(f"arm_{name}", side * (sx + 62), sy + 128)
        a[f"hip_{name}"] = Anchor(f"leg_{name}", side * HIP_X, HIP_Y + 30)
        a[f"knee_{name}"] = Anchor(f"leg_{name}", side * (HIP_X + 4), -90)
        a[f"foot_{name}"] = Anchor(f"leg_{name}", side * (HIP_X + 12), -26)
    return a


def skin_points(n):
    h = HEADS[n]
    ex, ey = h["eye"]
    cy, rx, ry = h["cy"], h["rx"], h["ry"]
    sx, sy = SHOULDER
    pts = [Anchor("head", x, y) for x, y in ((0, cy - ry * 0.75), (-rx * 0.6, cy - ry * 0.4),
                                             (rx * 0.6, cy - ry * 0.4), (-rx * 0.72, ey + 60),
                                             (rx * 0.72, ey + 60), (0, ey - 80))]
    pts += [Anchor("torso", x, y) for x, y in ((-70, -340), (70, -340), (0, -300), (-95, -250), (95, -250),
                                               (-50, -200), (50, -200), (0, -150))]
    for side, name in ((-1, "left"), (1, "right")):
        pts += [Anchor(f"arm_{name}", side * (sx + 30), sy + 55), Anchor(f"arm_{name}", side * (sx + 55), sy + 115),
                Anchor(f"leg_{name}", side * (HIP_X + 5), -120), Anchor(f"leg_{name}", side * (HIP_X + 10), -60),
                Anchor(f"leg_{name}", side * (HIP_X + 20), -28)]
    return pts
