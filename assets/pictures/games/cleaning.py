"""Den-cleaning game: the dirt, the four tools, the tool panel, the dustbin and the panda's own scenery.

Working points, from the way the game moves each tool (offsets from the finger, y up):
- scissors (156 x 170) at finger + (0, 80): the blade tips are at the bottom middle, on the finger;
- collector (72 x 160) at finger + (0, -70), probe 2 at finger + (0, -130): the claws are at (36, 20)
  from the lower-left corner, where it holds the copies (30 and 40, 20); the gripping glove
  CleaningView_2_3 sits at (36, 120) on the handle;
- scoop (220 x 250) at finger + (70, 70), probe 3 at finger + (120, -10) = (160, 45) in the scoop: the
  net hangs around (150, 50), where the copies sit (155, 45); its front rim CleaningView_UseTool3_2 is
  drawn at (105, 52) over them; the finger holds the handle's end at (35, 55);
- shovel (170 x 160) at finger + (-50, -70), probe 4 (60 x 0.4 = 24) at finger + (-105, -120): the
  blade is at (30, 30), where the copies sit; the finger holds the handle at (135, 150).
"""
import math
import random

from games import art, scenery
from games.art import LINE, THIN, circle, ellipse, rect, path, polygon, group, darker, lighter, shine, blob, star_points
from games.cage import scenery_picture
from games.dens import PANDA_SCENERY
from games.scenery import centred
from style import Picture

ICON = 150
SCISSORS = (156, 170)
COLLECTOR = (72, 160)
SCOOP = (220, 250)
SHOVEL = (170, 160)


# ---------------------------------------------------------------------------------------------------
# Dirt

TUFT_GREENS = ["#9be15d", "#6fcf3f", "#b8e34a", "#5cc24a", "#a3e635", "#7bd44f", "#c0e85a"]


def tuft(seed):
    """One tuft of long grass as a single bright silhouette with the house outline, standing on a clod of
    earth at y = 0: packed close together, each tuft still reads as its own thing to cut."""
    rnd = random.Random(seed)
    colour = TUFT_GREENS[(seed - 1) % len(TUFT_GREENS)]
    tips = [(-30, -30), (-16, -46), (2, -54), (18, -46), (30, -30)]
    notches = [(-13, -19), (-3, -23), (8, -23), (16, -19)]
    pts = [(x + rnd.uniform(-2, 2), y + rnd.uniform(-4, 3)) for x, y in tips]
    d = "M-22 0"
    for i, (x, y) in enumerate(pts):
        nx, ny = notches[i] if i < len(notches) else (22, 0)
        d += f" Q{x * 0.75:.1f} {y * 0.45:.1f} {x:.1f} {y:.1f} Q{(x + nx) / 2 + 2:.1f} {(y + ny) / 2 + 4:.1f} {nx} {ny}"
    d += " Z"
    ribs = "".join(path(f"M{x * 0.25:.1f} -8 Q{x * 0.45:.1f} {y * 0.4:.1f} {x * 0.8:.1f} {y * 0.8:.1f}", "none", 2.5,
                        stroke=lighter(colour, 0.5)) for x, y in pts[1:4])
    return (path(d, colour, LINE) + ribs
            + ellipse(0, 1, 25, 7, "#8a5a2b", THIN) + ellipse(-7, -1, 8, 2.5, "#a87d45", 0))


def _peel():
    return (path("M0 -8 C-18 -10 -30 4 -34 18 C-20 8 -10 6 -4 8 Z", "#ffe066", THIN)
            + path("M0 -8 C18 -10 30 4 34 18 C20 8 10 6 4 8 Z", "#ffe066", THIN)
            + path("M-6 -10 C-8 -30 8 -30 6 -10 L4 8 L-4 8 Z", "#ffd43b", THIN) + rect(-3, -34, 6, 8, "#6b3e1f", THIN, r=2))


def _core():
    return (path("M-10 -20 C-4 -14 -6 -4 -10 0 C-6 6 -4 14 -10 20 L10 20 C4 14 6 6 10 0 C6 -4 4 -14 10 -20 Z", "#fff1c9", THIN)
            + ellipse(0, -22, 13, 6, "#ff6b6b", THIN) + ellipse(0, 22, 13, 6, "#ff6b6b", THIN)
            + path("M0 -27 L3 -38", "none", THIN, stroke="#6b3e1f"))


def _paper():
    return (path(blob(0, 0, 24, 20, 7, 0.14, 15), "#f1f3f5", THIN)
            + path("M-14 -4 L-2 2 L10 -8 M-8 10 L6 6", "none", 2, stroke="#adb5bd"))


def _can():
    return group(rect(-13, -24, 26, 48, "#ff6b6b", THIN, r=5) + rect(-13, -6, 26, 10, "#ffffff", 0)
                 + ellipse(0, -24, 13, 4, "#ced4da", THIN), rotate=70)


def _bottle():
    return group(path("M-10 28 L-10 -4 Q-10 -12 -4 -16 L-4 -28 L4 -28 L4 -16 Q10 -12 10 -4 L10 28 Z", "#8ce99a", THIN, opacity=0.9)
                 + rect(-5, -34, 10, 8, "#1c7ed6", THIN, r=2) + shine(-4, 6, 2, 12, 0), rotate=-60)


def _wrapper():
    return (path("M-14 -10 L14 -10 L14 10 L-14 10 Z", "#f783ac", THIN)
            + path("M-14 -10 L-26 -16 L-24 0 L-26 16 L-14 10 Z", "#faa2c1", THIN)
            + path("M14 -10 L26 -16 L24 0 L26 16 L14 10 Z", "#faa2c1", THIN)
            + "".join(circle(x, 0, 3, "#ffffff", 0) for x in (-6, 2, 9)))


def _leaves():
    return "".join(ellipse(x, y, 14, 8, c, THIN, rotate=r) for x, y, c, r in
                   ((-12, 4, "#e8590c", 20), (8, -2, "#f08c00", -30), (0, 10, "#d9480f", 60), (16, 10, "#fab005", 10)))


def _bone():
    return group(rect(-20, -5, 40, 10, "#fff9db", THIN, r=5) + circle(-22, -6, 7, "#fff9db", THIN) + circle(-22, 6, 7, "#fff9db", THIN)
                 + circle(22, -6, 7, "#fff9db", THIN) + circle(22, 6, 7, "#fff9db", THIN) + rect(-18, -4, 36, 8, "#fff9db", 0), rotate=-20)


def _fishbone():
    return (path("M-24 0 L20 0", "none", 4) + path("M20 0 L32 -10 L32 10 Z", "#ced4da", THIN)
            + "".join(path(f"M{x} -10 L{x + 4} 0 L{x} 10", "none", 3) for x in (-14, -4, 6))
            + circle(-26, 0, 8, "#ced4da", THIN) + circle(-28, -2, 2, "#2b1d14", 0))


def _box():
    return (path("M-22 -6 L22 -6 L22 20 L-22 20 Z", "#d9a066", THIN) + path("M-22 -6 L-30 -18 L14 -18 L22 -6 Z", "#e8b77a", THIN)
            + path("M-8 -6 L-8 20", "none", 2, stroke="#a86f3a"))


def _sock():
    return path("M-8 -22 L8 -22 L8 6 Q8 16 20 16 Q28 20 22 26 L-2 26 Q-10 26 -10 16 Z", "#74c0fc", THIN) + rect(-9, -24, 18, 8, "#ffffff", THIN, r=2)


def _cup():
    return group(path("M-14 -18 L14 -18 L10 18 L-10 18 Z", "#ffffff", THIN) + rect(-16, -24, 32, 8, "#ff922b", THIN, r=2)
                 + path("M4 -24 L10 -40", "none", 3, stroke="#ff5a5f"), rotate=40)


def _twigs():
    return (path("M-26 10 L24 -8 M-10 4 L-16 -10 M6 -2 L14 -14", "none", 8) + path("M-26 10 L24 -8 M-10 4 L-16 -10 M6 -2 L14 -14", "none", 4, stroke="#8b5a2b"))


def _shoe():
    return (path("M-26 -8 Q-26 -18 -16 -18 L-4 -18 L0 -6 L22 -2 Q30 2 28 12 L-26 12 Z", "#be4bdb", THIN)
            + rect(-28, 10, 58, 8, "#ffffff", THIN, r=3) + path("M-14 -12 L-6 -8 M-12 -6 L-4 -2", "none", 2, stroke="#ffffff"))


def _pizza():
    return (path("M-20 -14 L24 -4 L-14 22 Z", "#ffd43b", THIN) + path("M-20 -14 L24 -4 L22 -10 L-18 -20 Z", "#e8b77a", THIN)
            + circle(-6, 0, 4, "#ff6b6b", 0) + circle(4, 6, 3, "#ff6b6b", 0))


def _toy():
    return (circle(0, 0, 20, "#ff6b6b", THIN) + path("M-20 0 Q0 -8 20 0", "none", 4, stroke="#ffffff")
            + path("M0 -20 Q8 0 0 20", "none", 4, stroke="#4dabf7"))


LITTER = [_peel, _core, _paper, _can, _bottle, _wrapper, _leaves, _bone, _fishbone, _box, _sock, _cup, _twigs, _shoe,
          _pizza, _toy]


def water_dirt(k):
    if k == 1:
        return (path("M-20 -26 L4 -26 L6 4 L26 10 Q30 22 20 24 L-20 24 Z", "#8b5a2b", THIN)
                + rect(-22, 20, 50, 8, "#5c3d1e", THIN, r=3) + path("M-14 -16 L0 -16 M-14 -6 L0 -6", "none", 2, stroke="#deb887"))
    if k == 2:
        return group(path("M-10 30 L-10 -4 Q-10 -12 -4 -16 L-4 -28 L4 -28 L4 -16 Q10 -12 10 -4 L10 30 Z", "#a5d8ff", THIN, opacity=0.9)
                     + rect(-6, -34, 12, 8, "#e03131", THIN, r=2) + rect(-10, 0, 20, 12, "#ffffff", 0), rotate=-35)
    return (path(blob(0, 0, 28, 16, 7, 0.16, 30), "#c0eb75", THIN) + path("M-16 0 Q0 -8 16 0", "none", 2, stroke="#66a80f")
            + ellipse(10, 6, 10, 5, "#8ce99a", THIN, rotate=20))


def heap(k):
    rnd = random.Random(70 + k)
    w = 34 + rnd.uniform(-4, 6)
    h = 28 + rnd.uniform(-4, 5)
    body = path(f"M{-w} 14 C{-w} {-h * 0.4:.1f} {-w * 0.4:.1f} {-h:.1f} 0 {-h:.1f} C{w * 0.4:.1f} {-h:.1f} {w} {-h * 0.4:.1f} {w} 14 Z",
                "#8a5a2b", THIN)
    body += path(f"M{-w * 0.6:.1f} {-h * 0.2:.1f} Q0 {-h * 0.55:.1f} {w * 0.6:.1f} {-h * 0.2:.1f}", "none", 3, stroke="#a87d45")
    for _ in range(3):
        body += ellipse(rnd.uniform(-w * 0.6, w * 0.6), rnd.uniform(-h * 0.5, 6), 5, 3.5, "#6b4423", 0)
    if k % 3 == 0:
        body += ellipse(w * 0.4, -h * 0.3, 7, 5, "#adb5bd", THIN)
    return body


def fly(frame):
    up = frame % 2 == 0
    wing = -24 if up else 10
    return (ellipse(-10, wing * 0.4 - 6, 14, 8, "#e7f5ff", THIN, rotate=-30 if up else 10, opacity=0.9)
            + ellipse(10, wing * 0.4 - 6, 14, 8, "#e7f5ff", THIN, rotate=30 if up else -10, opacity=0.9)
            + ellipse(0, 4, 14, 11, "#495057", THIN) + circle(-10, 0, 6, "#e03131", 0) + circle(10, 0, 6, "#e03131", 0)
            + path(f"M{-4 + frame} 14 L{-8 + frame} 20 M{4 - frame} 14 L{8 - frame} 20", "none", 2))


def paper(frame):
    """A page of old newspaper blowing about, bent one way and then the other."""
    s = 1 if frame == 1 else -1
    sheet = (f"M-24 {-16 + 6 * s} Q0 {-24 - 4 * s} 24 {-16 - 6 * s} L24 {16 - 6 * s} Q0 {10 - 4 * s} -24 {16 + 6 * s} Z")
    lines = "".join(path(f"M-16 {y + 3 * s} Q0 {y - 4 * s} 16 {y - 3 * s}", "none", 2.5, stroke="#868e96") for y in (-6, 0, 6))
    return (path(sheet, "#f8f9fa", THIN) + rect(-16, -13 + 2 * s, 12, 6, "#adb5bd", 0, r=1) + lines
            + path(f"M-30 {-4 * s} L-38 {-8 * s} M30 {4 * s} L38 {8 * s}", "none", 2, stroke="#adb5bd"))


def bag(frame):
    s = 1 if frame == 1 else -1
    return (path(f"M-18 -10 Q{-22 + 4 * s} 20 -10 24 L14 24 Q{24 + 4 * s} 20 18 -10 Q0 -4 -18 -10 Z", "#e9ecef", THIN, opacity=0.9)
            + path(f"M-18 -10 Q-22 -26 -10 -24 M18 -10 Q22 -26 10 -24", "none", THIN)
            + path(f"M{-26 - 4 * s} 0 L-34 -4 M{26 + 4 * s} 6 L34 2", "none", 2, stroke="#adb5bd"))


FLYING = {1: (fly, 4), 2: (paper, 2), 3: (bag, 2)}


# ---------------------------------------------------------------------------------------------------
# Tools

def scissors(closed=False):
    """Scissors pointing down; the tips meet at the bottom middle of the 156 x 170 picture (y down)."""
    a = 6 if closed else 16
    blades = (group(path("M-8 0 L0 -90 L10 -88 Z", "#dee2e6", LINE), 55, 166, rotate=-a)
              + group(path("M8 0 L0 -90 L-10 -88 Z", "#ced4da", LINE), 55, 166, rotate=a))
    rings = (group(path("M0 -76 L-6 -104", "none", LINE * 2.4) + ellipse(-14, -124, 18, 24, "none", LINE * 2.6, stroke="#2b1d14")
                   + ellipse(-14, -124, 18, 24, "none", LINE * 1.2, stroke="#ff6b6b"), 55, 166, rotate=-a)
             + group(path("M0 -76 L6 -104", "none", LINE * 2.4) + ellipse(14, -124, 18, 24, "none", LINE * 2.6, stroke="#2b1d14")
                     + ellipse(14, -124, 18, 24, "none", LINE * 1.2, stroke="#ff6b6b"), 55, 166, rotate=a))
    return group(blades + rings + circle(55, 86, 6, "#868e96", THIN), 23, 0)


def collector(closed=False):
    """A litter picker held at the top; its claws meet at (36, 140) of the 72 x 160 picture (y down)."""
    jaw = 6 if closed else 18
    return (rect(30, 10, 12, 118, "#ced4da", LINE, r=5)
            + rect(24, 4, 24, 44, "#4dabf7", LINE, r=10)
            + path(f"M34 124 L{36 - jaw} 146 L{30 - jaw} 156", "none", LINE * 1.4)
            + path(f"M38 124 L{36 + jaw} 146 L{42 + jaw} 156", "none", LINE * 1.4)
            + path(f"M34 124 L{36 - jaw} 146 L{30 - jaw} 156", "none", LINE * 0.6, stroke="#ff922b")
            + path(f"M38 124 L{36 + jaw} 146 L{42 + jaw} 156", "none", LINE * 0.6, stroke="#ff922b"))


def glove():
    """A yellow glove gripping the handle (the handle runs up and down through its middle)."""
    return (path("M-18 -22 Q-20 -26 -14 -26 L12 -26 Q22 -26 22 -14 L22 14 Q22 24 12 24 L-14 24 Q-20 24 -18 18 Z",
                 "#ffd43b", LINE)
            + path("M-18 -12 Q-26 -10 -24 -2 Q-22 4 -16 2", "#ffd43b", THIN)
            + path("M-6 -26 L-6 -14 M4 -26 L4 -12 M14 -24 L14 -12", "none", THIN)
            + rect(-20, 16, 44, 12, "#fab005", THIN, r=4))


def scoop_back():
    """Handle and the back of the net; the net's rim is centred at (150, 198) of the 220 x 250 picture (y down)."""
    return (rect(4, 186, 90, 18, "#b07a4a", LINE, r=9) + rect(4, 184, 34, 22, "#ff922b", LINE, r=10)
            + path("M92 195 C90 250 210 250 210 195 Z", "#e7f5ff", LINE, opacity=0.9)
            + "".join(path(f"M{x} 196 L{x + 6} 236", "none", 2, stroke="#74c0fc") for x in (110, 130, 150, 170, 190))
            + path("M98 214 Q150 230 204 214", "none", 2, stroke="#74c0fc"))


def scoop_front():
    """The front rim of the net; drawn at (105, 52) of the scoop, its ring centred 45 right of its middle."""
    return (ellipse(45, 0, 62, 18, "none", LINE * 2.4, stroke="#2b1d14") + ellipse(45, 0, 62, 18, "none", LINE, stroke="#ff922b")
            + rect(-20, -8, 24, 16, "#b07a4a", LINE, r=6))


def shovel():
    """A shovel with its blade at (30, 130) of the 170 x 160 picture (y down) and its grip at (135, 10)."""
    return (path("M60 108 L140 16", "none", LINE * 3.2) + path("M60 108 L140 16", "none", LINE * 1.6, stroke="#c98b4a")
            + rect(124, 0, 34, 20, "#ff922b", LINE, r=8)
            + group(path("M-26 -20 L26 -20 L30 6 Q26 28 0 34 Q-26 28 -30 6 Z", "#adb5bd", LINE) + shine(-12, 0, 5, 12, 0), 34, 124,
                    rotate=42))


def icon_tile(body, colour):
    s = ICON
    return rect(-s / 2 + 4, -s / 2 + 4, s - 8, s - 8, "#ffffff", LINE, r=30) + circle(0, 0, s * 0.38, lighter(colour, 0.7), 0) + body


def tool_panel():
    return (rect(-82, -296, 164, 592, "#c98b4a", LINE, r=34) + rect(-68, -282, 136, 564, "#e3b47c", 0, r=26)
            + circle(4, -219, 70, "#d9a066", 0) + circle(4, 181, 70, "#d9a066", 0))


# ---------------------------------------------------------------------------------------------------
# Dustbin: the body is about 160 x 170 around its middle; the closed lid covers the opening.

def bin_back():
    return ellipse(0, -70, 78, 22, "#2b8a3e", LINE) + ellipse(0, -68, 64, 14, "#1b5e20", 0)


def bin_front():
    return (path("M-80 -70 L-66 90 Q0 104 66 90 L80 -70 Q0 -48 -80 -70 Z", "#40c057", LINE)
            + "".join(path(f"M{x} -50 L{x * 0.86} 80", "none", 8, stroke="#69db7c") for x in (-44, 0, 44))
            + group(_tidy_sign(), 0, 16))


def _tidy_sign():
    """The keep-it-tidy sign in white: a child dropping a scrap of paper into a little bin."""
    w = "#ffffff"
    return (circle(-18, -34, 9, w, 0)
            + path("M-18 -24 L-20 4 M-20 4 L-30 30 M-20 4 L-10 30 M-19 -16 L4 -22", "none", 7, stroke=w)
            + rect(6, -4, 8, 8, w, 0, r=1)
            + path("M0 10 L28 10 L24 34 L4 34 Z", w, 0) + rect(-2, 4, 32, 5, w, 0, r=2))


def lid_closed():
    return (ellipse(0, 0, 90, 24, "#2f9e44", LINE) + rect(-20, -30, 40, 16, "#2b8a3e", LINE, r=6)
            + ellipse(-30, -6, 30, 7, "#8ce99a", 0, opacity=0.6))


def lid_open():
    """The lid standing up on its hinge, seen edge-on (the game mirrors it)."""
    return (ellipse(0, 0, 26, 90, "#2f9e44", LINE) + rect(-34, -18, 16, 36, "#2b8a3e", LINE, r=6)
            + ellipse(6, -30, 7, 30, "#8ce99a", 0, opacity=0.6))


# ---------------------------------------------------------------------------------------------------
# Den waters: clear, opaque ponds with the house outline; the water dirt floats on them.

def cut_tuft(seed):
    """A tuft after the scissors: its blades snipped off flat, pale cut ends, and the cut tips lying beside
    it, so it reads at once as grass already cut."""
    colour = TUFT_GREENS[(seed - 1) % len(TUFT_GREENS)]
    stubs = art.clipped(tuft(seed), art.uid("cut"), rect(-40, -22, 80, 40, "#000000", 0))
    ends = path("M-20 -21 L20 -21", "none", 4, stroke=lighter(colour, 0.55))
    rnd = random.Random(seed)
    tips = "".join(ellipse(x, -5 + rnd.uniform(-2, 2), 14, 4.5, lighter(colour, 0.1), THIN, rotate=r)
                   for x, r in ((-30, -12), (28, 10), (-18, 8)))
    return path("M-24 -21 L24 -21", "none", LINE + 2) + stubs + ends + tips


def den_pond(rx, ry, seed):
    rnd = random.Random(seed)
    stones = "".join(group(scenery.rock(30 + rnd.uniform(0, 10), "#b8bcc6", seed=seed + i), x, y) for i, (x, y) in
                     enumerate(((-rx * 0.97, ry * 0.25), (rx * 0.95, -ry * 0.2), (rx * 0.35, ry * 1.02))))
    return (ellipse(0, 0, rx + 10, ry + 8, "#8a6a48", LINE) + ellipse(0, 2, rx, ry, "#4dc3f7", LINE)
            + ellipse(0, 8, rx * 0.82, ry * 0.62, "#7dd6fa", 0)
            + path(f"M{-rx * 0.55:.1f} {-ry * 0.35:.1f} Q{-rx * 0.35:.1f} {-ry * 0.55:.1f} {-rx * 0.12:.1f} {-ry * 0.38:.1f}",
                   "none", THIN, stroke="#ffffff")
            + path(f"M{rx * 0.3:.1f} {ry * 0.55:.1f} Q{rx * 0.45:.1f} {ry * 0.42:.1f} {rx * 0.62:.1f} {ry * 0.5:.1f}",
                   "none", THIN, stroke="#ffffff") + stones)


def pictures():
    p = {
        "CleaningView_Water_front.png": centred(310, 190, den_pond(130, 70, 11)),
        "CageView_ObjWater2.png": centred(350, 180, den_pond(150, 62, 12)),
        "CleaningView_Panel.png": centred(176, 604, tool_panel()),
        "CleaningView_UseTool1.png": Picture(*SCISSORS, scissors()),
        "CleaningView_UseTool1_2.png": Picture(*SCISSORS, scissors(closed=True)),
        "CleaningView_UseTool2.png": Picture(*COLLECTOR, collector()),
        "CleaningView_UseTool2_2.png": Picture(*COLLECTOR, collector(closed=True)),
        "CleaningView_2_3.png": centred(56, 56, glove()),
        "CleaningView_UseTool3.png": Picture(*SCOOP, scoop_back()),
        "CleaningView_UseTool3_2.png": centred(236, 60, scoop_front()),
        "CleaningView_UseTool4.png": Picture(*SHOVEL, shovel()),
        "Clinig_DusbinBack.png": centred(184, 212, bin_back()),
        "Clinig_DusbinFront.png": centred(184, 212, bin_front()),
        "Clinig_DusbinClose.png": centred(196, 72, lid_closed()),
        "Clinig_DusbinOpen.png": centred(84, 200, lid_open()),
        "CleaningView_PanelTool1.png": centred(ICON, ICON, icon_tile(group(group(scissors(), -55, -85), rotate=-30, scale=0.72),
                                                                     "#ff8787")),
        "CleaningView_PanelTool2.png": centred(ICON, ICON, icon_tile(group(group(collector(), -36, -80), rotate=30, scale=0.78), "#4dabf7")),
        "CleaningView_PanelTool3.png": centred(ICON, ICON, icon_tile(group(group(scoop_back() + group(scoop_front(), 105, 198), -120, -196),
                                                                            rotate=-20, scale=0.78), "#66d9e8")),
        "CleaningView_PanelTool4.png": centred(ICON, ICON, icon_tile(group(group(shovel(), -85, -80), scale=0.78), "#ffd43b")),
    }
    p["CleaningView_Home5.png"] = scenery_picture("sign", 0, 5)
    for k in range(1, 8):
        p[f"CleaningView_SisorDust{k}.png"] = centred(84, 84, tuft(k), 0.5, 0.85)
        p[f"CleaningView_SisorDust{k}_cut.png"] = centred(84, 84, cut_tuft(k), 0.5, 0.85)
        p[f"CleaningView_ShovelDust{k}.png"] = centred(88, 64, heap(k), 0.5, 0.7)
    for k, draw in enumerate(LITTER, 1):
        p[f"CleaningView_Dust{k}.png"] = centred(80, 80, draw())
    for k in range(1, 4):
        p[f"CleaningViewWater_Dust{k}.png"] = centred(76, 76, water_dirt(k))
    for k, (draw, frames) in FLYING.items():
        for f in range(1, frames + 1):
            p[f"CleaningView_FlyingOBj{k}_{f}.png"] = centred(80, 70, draw(f))
    for k, (kind, x, y) in enumerate(PANDA_SCENERY, 1):
        p[f"CleaningView_BGObj{k}.png"] = scenery_picture(kind, 600 + k, 6)
    return p
