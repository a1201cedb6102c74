"""The den pictures shared by the cage and cleaning games: backgrounds, scenery objects and waters.

Every scenery sprite is drawn so that its middle is its position: tall things (trees, signs) have their
foot low in the picture. Den 5's pond is whole, since the two games place it 86 units apart; the
cleaning game draws the other dens' waters (games/cleaning.py).
"""
import random

import animals
from games import art, scenery
from games.art import LINE, THIN, circle, ellipse, rect, path, polygon, group, darker, lighter, shine, blob, linear, mix
from games.dens import DENS, PARK, CAGE_SCENE
from games.scenery import centred, canvas, W, H

THEMES = {
    "forest": dict(sky=("#7ec8f0", "#d7f1ff"), back="#3f8f4a", back2="#2f7a3d", floor="#cfa46b", speck="#a87d45"),
    "savanna": dict(sky=("#8fd3ff", "#fff2c9"), back="#e9b949", back2="#d49a2a", floor="#eccd7f", speck="#c9a14f"),
    "jungle": dict(sky=("#7fd6c8", "#d7fff4"), back="#2f9e44", back2="#237a33", floor="#c7ad78", speck="#9c8350"),
    "treetops": dict(sky=("#8fe0c8", "#e2fff4"), back="#40a85a", back2="#2c8a45", floor="#b5d987", speck="#8db65c"),
    "river": dict(sky=("#7ec8f0", "#dff5ff"), back="#5fb35a", back2="#4a9a48", floor="#9fcf78", speck="#7fae58"),
    "bamboo": dict(sky=("#b2f2bb", "#ebfbee"), back="#69c47a", back2="#51a862", floor="#c3e6a4", speck="#9cc97a"),
    "rocks": dict(sky=("#a5d8ff", "#e7f5ff"), back="#9aa0aa", back2="#7f8691", floor="#d4bf9a", speck="#ad9772"),
    "plain": dict(sky=("#74c0fc", "#fff4d6"), back="#d9c16a", back2="#bfa54c", floor="#e8d597", speck="#c4ad6a"),
    "grassland": dict(sky=("#74c0fc", "#e7f8ff"), back="#82c95f", back2="#69b349", floor="#b8e08c", speck="#93c465"),
    "autumn": dict(sky=("#ffd8a8", "#fff4e6"), back="#e8590c", back2="#c2410c", floor="#ddb07a", speck="#b9874f"),
}

FLOOR_TOP = 150


def _back(theme, seed):
    t = THEMES[theme]
    rnd = random.Random(seed)
    body = scenery.hills(W, 40, t["back"], 6, seed, LINE, bottom=260)
    if theme in ("forest", "jungle", "treetops", "bamboo", "autumn", "river"):
        for i in range(9):
            x = 40 + i * 120 + rnd.uniform(-30, 30)
            body += path(blob(x, 110 + rnd.uniform(-20, 20), 80, 60, 8, 0.1, i * 40), t["back2"], THIN)
    elif theme in ("savanna", "plain"):
        for i in range(4):
            x = 120 + i * 260 + rnd.uniform(-40, 40)
            body += group(_acacia(0.5, t["back2"]), x, 150)
    elif theme == "rocks":
        for i in range(6):
            x = 60 + i * 180 + rnd.uniform(-30, 30)
            body += path(f"M{x - 110} 200 L{x - 40} {60 + rnd.uniform(-20, 20)} L{x + 30} {90 + rnd.uniform(-10, 10)} L{x + 110} 200 Z",
                         t["back2"], THIN)
    else:
        body += scenery.hills(W, 90, t["back2"], 5, seed + 1, THIN, bottom=260)
    return body


def _floor(theme, seed):
    t = THEMES[theme]
    rnd = random.Random(seed)
    gid = art.uid("den")
    d = (f"M-20 {H + 20} L-20 {FLOOR_TOP + 20} C200 {FLOOR_TOP - 10} 420 {FLOOR_TOP + 30} 620 {FLOOR_TOP + 6} "
         f"C800 {FLOOR_TOP - 12} 920 {FLOOR_TOP + 20} {W + 20} {FLOOR_TOP} L{W + 20} {H + 20} Z")
    body = linear(gid, [(0, lighter(t["floor"], 0.08)), (1, darker(t["floor"], 0.06))]) + path(d, f"url(#{gid})", LINE)
    for _ in range(40):
        x, y = rnd.uniform(0, W), rnd.uniform(FLOOR_TOP + 30, H - 10)
        body += ellipse(x, y, rnd.uniform(5, 12), rnd.uniform(3, 6), t["speck"], 0, opacity=0.7)
    return body


def _in_background(x, w):
    """A layer point and width as drawn in a background that the game stretches 1.25 times about x 512."""
    return 512 + (x - 512) / 1.25, w / 1.25


def _basin(pond):
    x, y, rx, ry = pond
    x, rx = _in_background(x, rx)
    sy = H - y
    return (ellipse(x, sy, rx + 10, ry + 8, "#8a6a48", LINE) + ellipse(x, sy + 4, rx - 4, ry - 6, "#4f9fc2", 0)
            + ellipse(x, sy + 10, rx * 0.7, ry * 0.55, "#3d86a8", 0))


def _grass_patch(patch, colour):
    """The den's patch of long grass: a solid grassy mound with its own outline, rising over the horizon
    at the back of the den where the tufts grow."""
    x, y, hw, hh = patch
    x, hw = _in_background(x, hw)
    sy = H - y
    body = path(blob(x, sy, hw, hh, 10, 0.08, 10), darker(colour, 0.08), LINE)
    body += path(blob(x - hw * 0.2, sy - hh * 0.35, hw * 0.45, hh * 0.3, 6, 0.1), lighter(colour, 0.12), 0)
    rnd = random.Random(int(x + y))
    for _ in range(9):
        bx, by = x + rnd.uniform(-hw * 0.7, hw * 0.7), sy + rnd.uniform(-hh * 0.3, hh * 0.7)
        body += scenery.grass_tuft(bx, by, 0.8, darker(colour, 0.22))
    return body


def _side_fence(x_top, x_bottom, colour="#e8b77a"):
    """A fence running from the horizon down to the canvas's bottom edge, its posts nearer and bigger
    further down."""
    top, bottom = FLOOR_TOP + 20, H + 30
    body = ""
    for rail in (0.72, 0.38):
        pts = []
        for t in (0, 1):
            x, y, h = x_top + (x_bottom - x_top) * t, top + (bottom - top) * t, 60 + 110 * t
            pts.append((x, y - h * rail))
        (x0, y0), (x1, y1) = pts
        w0, w1 = 6, 16
        body += polygon([(x0, y0 - w0), (x1, y1 - w1), (x1, y1 + w1), (x0, y0 + w0)], colour, LINE)
    for i in range(7):
        t = (i / 6) ** 1.4
        x, y, h = x_top + (x_bottom - x_top) * t, top + (bottom - top) * t, 60 + 110 * t
        hw = 7 + 9 * t
        body += path(f"M{x - hw:.1f} {y:.1f} L{x - hw:.1f} {y - h + hw:.1f} L{x:.1f} {y - h:.1f} L{x + hw:.1f} {y - h + hw:.1f} "
                     f"L{x + hw:.1f} {y:.1f} Z", colour, LINE)
    return body


def _enclosure():
    """The cage game's fence: along the back of the meadow and down both sides."""
    return (group(scenery.fence(W + 60, 80), W / 2, FLOOR_TOP + 24) + _side_fence(70, 36) + _side_fence(W - 70, W - 36))


def background(n):
    den = DENS[n]
    t = THEMES[den.theme]
    body = scenery.sky(top=t["sky"][0], bottom=t["sky"][1], sun=(860, 60) if n % 2 else (200, 60))
    body += _back(den.theme, n * 7) + _floor(den.theme, n * 13)
    body += _grass_patch(den.grass_patch, "#7ed957")
    if den.pond:
        body += _basin(den.pond)
    if n == CAGE_SCENE:
        body += _enclosure()
    body += path(f"M160 {H - 40} C360 {H - 120} 640 {H - 80} 880 {H - 150}", "none", 46, stroke=lighter(t["floor"], 0.25),
                 opacity=0.6)
    return body


# ---------------------------------------------------------------------------------------------------
# Scenery kinds: (width, height, foot height as a fraction, draw(seed))

def _acacia(s=1.0, colour="#5cb83a"):
    return group(path("M-10 0 L-6 -120 L-40 -170 M-6 -120 L10 -150 L44 -176 M10 -150 L6 -110 L10 0 Z", "#8b5a2b", LINE)
                 + path("M-150 -170 C-150 -230 150 -230 150 -170 C120 -150 -120 -150 -150 -170 Z", colour, LINE)
                 + path("M-100 -196 C-60 -214 20 -214 60 -200", "none", THIN, stroke=lighter(colour, 0.3)), scale=s)


def _palm(seed):
    body = path("M-12 0 C-6 -100 10 -180 24 -250 L38 -246 C24 -180 10 -100 14 0 Z", "#b07a4a", LINE)
    for a, c in ((-150, "#40c057"), (-100, "#51cf66"), (-40, "#40c057"), (10, "#51cf66"), (-200, "#37b24d")):
        body += group(path("M0 0 C40 -30 90 -30 130 10 C90 -6 40 -6 0 0 Z", c, LINE), 30, -250, rotate=a + 90)
    body += circle(22, -240, 12, "#8b5a2b", THIN) + circle(40, -236, 12, "#8b5a2b", THIN)
    return body


def _bamboo(seed):
    rnd = random.Random(seed)
    body = ""
    for i, x in enumerate((-36, 0, 34)):
        h = 280 + rnd.uniform(-40, 20)
        body += rect(x - 12, -h, 24, h, "#8bd17c", LINE, r=8)
        for k in range(1, int(h / 70) + 1):
            body += rect(x - 14, -k * 70, 28, 8, "#5fa84f", THIN, r=3)
        body += ellipse(x + 24, -h * 0.6, 26, 9, "#51cf66", THIN, rotate=-25) + ellipse(x - 22, -h * 0.8, 24, 8, "#40c057", THIN, rotate=20)
    return body


def _vines(seed):
    rnd = random.Random(seed)
    body = rect(-110, -8, 220, 26, "#2f9e44", LINE, r=12)
    for i, x in enumerate((-80, -30, 20, 70)):
        h = 90 + rnd.uniform(0, 50)
        body += path(f"M{x} 10 Q{x + 14} {h * 0.5} {x} {h}", "none", THIN * 1.6, stroke="#2f9e44")
        for k in range(3):
            y = 30 + k * h / 3
            body += ellipse(x + (10 if k % 2 else -10), y, 12, 7, "#51cf66", THIN, rotate=30 if k % 2 else -30)
    return body


def _bananas(seed):
    body = path("M0 -110 L0 -80", "none", LINE, stroke="#6b3e1f")
    for i, (x, r) in enumerate(((-24, -30), (-8, -12), (8, 10), (24, 28))):
        body += group(path("M0 0 C-10 30 -6 60 10 80 C14 60 10 30 0 0 Z", "#ffe066", LINE), x * 0.6, -84, rotate=r)
    return body


def _rope(seed):
    return (path("M0 -220 C16 -160 -16 -100 0 -40", "none", 16) + path("M0 -220 C16 -160 -16 -100 0 -40", "none", 8, stroke="#e8b77a")
            + rect(-44, -46, 88, 18, "#b07a4a", LINE, r=6))


def _burrow(seed):
    return (path("M-130 0 C-130 -150 130 -150 130 0 Z", "#9c6b3a", LINE) + path("M-80 0 C-80 -90 80 -90 80 0 Z", "#3b2417", LINE)
            + ellipse(-100, -40, 16, 10, "#c8a26b", THIN) + ellipse(96, -70, 14, 9, "#c8a26b", THIN)
            + group(scenery.grass_tuft(-110, 0, 1.4, "#5cb83a"), 0, 0) + group(scenery.grass_tuft(110, 0, 1.2, "#5cb83a"), 0, 0))


def _plaque(n, y):
    """The round wooden plaque with the animal's face that names whose home this is."""
    return circle(0, y, 30, "#d9a066", LINE) + circle(0, y, 24, "#f0cc9c", 0) + group(animals.face(n, 42), 0, y)


def _cave(rock, moss):
    body = path("M-112 0 C-116 -96 -64 -160 0 -162 C64 -160 116 -96 112 0 Z", rock, LINE)
    body += path("M-70 -120 C-40 -150 30 -152 62 -128", "none", THIN, stroke=lighter(rock, 0.3))
    body += path("M-54 0 C-54 -74 54 -74 54 0 Z", "#3b2417", LINE) + ellipse(0, -4, 40, 8, "#2a1a10", 0)
    body += path(blob(-80, -128, 30, 12, 6, 0.2), moss, THIN) + path(blob(74, -40, 22, 10, 6, 0.2), moss, THIN)
    return body


def _ledge(rock):
    body = path("M-118 0 L-108 -88 L-70 -124 L40 -132 L104 -112 L118 0 Z", rock, LINE)
    body += path("M-70 -124 L40 -132 L104 -112 L30 -106 Z", lighter(rock, 0.2), THIN)
    return body + path("M-50 0 C-50 -66 46 -66 46 0 Z", "#3b2417", LINE)


def _hollow_tree():
    body = path("M-76 0 C-58 -50 -66 -110 -56 -150 L56 -150 C66 -110 58 -50 76 0 Z", "#a0703f", LINE)
    for x, r in ((-56, -30), (0, 0), (56, 30)):
        body += group(path("M-8 0 L-6 -34 L6 -34 L8 0 Z", "#8b5a2b", THIN), x, -146, rotate=r)
        body += group(path(blob(0, -40, 34, 16, 7, 0.15), "#7cb342", LINE), x * 1.2, -150, rotate=r * 0.3)
    return body + path("M-34 0 C-34 -70 34 -70 34 0 Z", "#3b2417", LINE)


def _hut(wall, roof, stripes=None):
    body = rect(-78, -100, 156, 100, wall, LINE, r=6)
    if stripes:
        for x in range(-64, 70, 22):
            body += rect(x - 7, -98, 14, 96, stripes, THIN, r=5)
    body += path("M-104 -92 L0 -172 L104 -92 Z", roof, LINE)
    body += "".join(path(f"M{x} -94 L{x * 0.35:.1f} -150", "none", THIN, stroke=darker(roof, 0.2)) for x in (-70, -30, 10, 50, 86))
    return body + path("M-30 0 L-30 -58 C-30 -76 30 -76 30 -58 L30 0 Z", "#3b2417", LINE)


def _tree_house():
    body = "".join(rect(x - 8, -80, 16, 80, "#8b5a2b", LINE, r=3) for x in (-60, 60))
    body += rect(-84, -92, 168, 16, "#b07a4a", LINE, r=4)
    for y in range(-70, 0, 18):
        body += rect(-24, y, 36, 5, "#c08552", THIN, r=2)
    body += path("M-20 -76 L-20 0 M8 -76 L8 0", "none", THIN)
    body += rect(-62, -150, 124, 60, "#d9a066", LINE, r=6) + path("M-82 -146 L0 -186 L82 -146 Z", "#40a85a", LINE)
    return body + rect(-16, -140, 32, 48, "#3b2417", LINE, r=8)


def _shelter():
    body = "".join(rect(x - 7, -150, 14, 150, "#8b5a2b", LINE, r=3) for x in (-84, 84))
    body += path("M-112 -140 L0 -190 L112 -140 Z", "#e0b050", LINE)
    body += "".join(path(f"M{x} -142 L{x * 0.3:.1f} -182", "none", THIN, stroke="#b8872e") for x in (-80, -40, 0, 40, 80))
    return body + path(blob(0, -12, 70, 14, 8, 0.2), "#e8cf7a", LINE)


def _burrow_home():
    body = path("M-120 0 C-110 -100 -40 -136 10 -132 C70 -128 116 -80 120 0 Z", "#9c6b3a", LINE)
    body += path("M-60 0 C-60 -70 50 -70 50 0 Z", "#3b2417", LINE)
    body += ellipse(-86, -50, 14, 9, "#c8a26b", THIN) + ellipse(84, -74, 12, 8, "#c8a26b", THIN)
    for x in (-100, 96):
        body += scenery.grass_tuft(x, 0, 1.3, "#5cb83a")
    return body


def _wallow():
    """The hippo's home: a reed-thatched shelter on two poles over a muddy wallow, bulrushes either side."""
    body = "".join(rect(x - 7, -150, 14, 130, "#8b5a2b", LINE, r=3) for x in (-76, 76))
    fringe = " ".join(f"L{x} {-118 if i % 2 else -128}" for i, x in enumerate(range(96, -97, -16)))
    body += path(f"M-108 -128 C-70 -196 70 -196 108 -128 L104 -120 {fringe} L-104 -120 Z", "#d4bf5e", LINE)
    body += "".join(path(f"M{x} -128 Q{x * 0.9:.1f} -150 {x * 0.6:.1f} -170", "none", THIN, stroke="#a8943a")
                    for x in (-80, -44, -8, 28, 64))
    body += path(blob(0, -18, 106, 22, 10, 0.08), "#8a5a32", LINE)
    body += ellipse(0, -20, 80, 13, "#6b4226", 0) + ellipse(-30, -24, 26, 5, "#a87048", 0)
    body += "".join(circle(x, y, r, "#a87048", THIN) for x, y, r in ((26, -22, 6), (44, -16, 4), (-52, -14, 4)))
    for x in (-98, 98):
        body += group(scenery.reeds(96), x, -4)
    return body


# Each animal's home in its den, named by the plaque with its face.
HOMES = {
    1: (lambda: _cave("#9c8f80", "#6cc644"), -140),
    2: (lambda: _ledge("#d9a766"), -98),
    3: (_hollow_tree, -96),
    4: (_tree_house, -188),
    5: (_wallow, -116),
    6: (lambda: _hut("#b2f2bb", "#8bd17c", stripes="#69c47a"), -126),
    7: (lambda: _cave("#9aa0aa", "#51cf66"), -140),
    8: (_shelter, -120),
    9: (lambda: _hut("#e8c48a", "#e0b050"), -126),
    10: (_burrow_home, -112),
}


def _home(n):
    draw, plaque = HOMES[n]
    return draw() + _plaque(n, plaque)


def _grass(seed):
    """A clump of long grass, each tuft outlined like the rest of the scenery."""
    return "".join(scenery.grass_tuft(-50 + i * 25, 0, 1.7 - 0.2 * (i % 2), "#5cb83a" if i % 2 else "#4ea82f", THIN)
                   for i in (0, 2, 4, 1, 3))


def _stones(seed):
    rnd = random.Random(seed)
    return "".join(ellipse(-90 + i * 45, rnd.uniform(-6, 4), 22 + rnd.uniform(-4, 6), 12, "#c9ccd4", THIN) for i in range(5))


def _mushrooms(seed):
    return group(scenery.mushroom(70, "#ff6b6b"), -30, 0) + group(scenery.mushroom(50, "#ffa94d"), 30, 0)


def _flowers(seed):
    rnd = random.Random(seed)
    cs = ("#ff8fab", "#ffe066", "#ffffff", "#b197fc", "#ffa94d")
    return "".join(group(scenery.flower(16, cs[(i + seed) % 5], "#ffd43b", THIN, 30 + rnd.uniform(0, 24)), -54 + i * 36, 0)
                   for i in range(4))


def _bigrock(seed):
    return scenery.rock(250, "#a5a9b4", seed=seed) + group(scenery.rock(90, "#b8bcc6", seed=seed + 1), 110, 0)


# Hiding places of the cage game's scene 5, drawn around the object's position (the picture's middle),
# y down, in the units of the layer: each one covers its hidden animal up to the eyes, so only the ears
# and eyes peek out. The cleaning game shows the same pictures in den 5.

def _leafy(boxes, colour, r=26, seed=0, berries=None):
    """A bush filling each box (x0, y0, x1, y1, y down) with round lumps along its top and sides: the lumps
    bulge out of the box, so the box is covered everywhere. One outline around the whole."""
    shapes = []
    rnd = random.Random(seed + 7)
    for x0, y0, x1, y1 in boxes:
        shapes.append(("rect", x0, y0, x1 - x0, y1 - y0))
        n = max(1, round((x1 - x0) / r))
        for i in range(n + 1):
            k = rnd.uniform(0.8, 1.2)
            shapes.append(("circle", x0 + i * (x1 - x0) / n, y0 + r * (1.05 * k - 0.6), r * k))
        m = max(1, round((y1 - y0 - r) / r))
        for i in range(m + 1):
            y = y0 + r * 0.4 + i * (y1 - y0 - r * 0.4 - r * 0.6) / m
            for x, side in ((x0, 1), (x1, -1)):
                k = rnd.uniform(0.85, 1.25)
                shapes.append(("circle", x + side * r * (1.05 * k - 0.6), y, r * k))

    def draw(fill, line):
        out = ""
        for s in shapes:
            out += rect(*s[1:], fill, line, r=4) if s[0] == "rect" else circle(*s[1:], fill, line)
        return out

    body = draw(colour, LINE) + draw(colour, 0)
    rnd = random.Random(seed)
    for x0, y0, x1, y1 in boxes:
        for _ in range(max(1, int((x1 - x0) * (y1 - y0) / 5000))):
            x, y = rnd.uniform(x0 + r, x1 - r), rnd.uniform(y0 + r, y1 - r)
            body += ellipse(x, y, r * 0.9, r * 0.5, lighter(colour, 0.16), 0, rotate=rnd.uniform(-30, 30))
            body += path(f"M{x - r * 0.5:.1f} {y + r * 0.9:.1f} Q{x:.1f} {y + r * 0.3:.1f} {x + r * 0.5:.1f} {y + r * 0.9:.1f}",
                         "none", THIN, stroke=darker(colour, 0.3))
        if berries:
            for _ in range(3):
                body += circle(rnd.uniform(x0 + 8, x1 - 8), rnd.uniform(y0 + 10, y1 - 10), 6, berries, THIN)
    return body


def _tree_and_bush(seed):
    """Object 7 (z 2): the tree, and left of it a big bush that hides hidden animal 1."""
    return (group(scenery.tree(290, "#43a047", seed=seed), 0, 141)
            + _leafy([(-248, -58, -134, 46)], "#4caf50", seed=seed, berries="#ff5a5f"))


def _reed_bed(seed):
    """Object 14 (z 3, shown 1.25 times as wide): a tall leafy clump that hides hidden animal 3, and
    reeds beside it."""
    body = group(scenery.reeds(150), 10, 40) + group(scenery.reeds(120), 40, 44)
    return body + _leafy([(-114, -168, -14, 30)], "#37b24d", r=24, seed=seed)


def _hedge(seed):
    """Object 15 (z 3): a thick bush that hides hidden animal 2."""
    return _leafy([(-82, -70, 0, 34)], "#5cb83a", seed=seed, berries="#ffd43b")


def _bushes(seed):
    """Object 16 (z 3): one big bush that hides hidden animals 4 and 5, with a hollow on its right where
    animal 4's ears and eyes peek out under the overhang that hides animal 5."""
    return _leafy([(-48, -22, 100, 92), (-74, -102, -4, 0), (-74, -102, 54, -74)], "#4caf50", seed=seed,
                  berries="#ff5a5f")


KINDS = {
    "tree": (240, 300, 0.97, lambda s: scenery.tree(290, ["#4caf50", "#43a047", "#66bb6a"][s % 3], seed=s)),
    "pine": (190, 270, 0.97, lambda s: scenery.pine(260, ["#2f9e44", "#2b8a3e"][s % 2])),
    "bush": (210, 130, 0.95, lambda s: scenery.bush(190, ["#5cb83a", "#4caf50", "#69c24a"][s % 3], seed=s,
                                                    berries=["#ff5a5f", None, "#ffd43b"][s % 3])),
    "rock": (160, 100, 0.92, lambda s: scenery.rock(140, ["#a5a9b4", "#b8bcc6", "#9ea3ae"][s % 3], seed=s)),
    "rocks": (200, 110, 0.92, lambda s: scenery.rock(120, "#a5a9b4", seed=s) + group(scenery.rock(80, "#b8bcc6", seed=s + 3), 60, 0)
              + group(scenery.rock(60, "#9ea3ae", seed=s + 5), -70, 0)),
    "bigrock": (380, 200, 0.95, _bigrock),
    "reeds": (120, 150, 0.96, lambda s: scenery.reeds(136)),
    "log": (220, 90, 0.9, lambda s: scenery.log(200)),
    "stump": (170, 130, 0.92, lambda s: scenery.stump(140)),
    "flowers": (180, 110, 0.92, _flowers),
    "stones": (230, 60, 0.6, _stones),
    "grass": (150, 80, 0.9, _grass),
    "acacia": (320, 260, 0.98, lambda s: _acacia(1.0, ["#7cb342", "#5cb83a"][s % 2])),
    "palm": (300, 300, 0.97, _palm),
    "bamboo": (130, 330, 0.98, _bamboo),
    "vines": (240, 190, 0.06, _vines),
    "bananas": (110, 130, 0.5, _bananas),
    "rope": (110, 240, 0.98, _rope),
    "burrow": (280, 160, 0.94, _burrow),
    "mushrooms": (150, 100, 0.92, _mushrooms),
    "tree and bush": (512, 300, 0.5, _tree_and_bush),
    "reed bed": (300, 420, 0.5, _reed_bed),
    "hedge": (260, 220, 0.5, _hedge),
    "bushes": (300, 300, 0.5, _bushes),
}


def scenery_picture(kind, seed, den):
    if kind == "sign":
        return centred(250, 230, _home(den), 0.5, 0.94)
    w, h, foot, draw = KINDS[kind]
    return centred(w, h, draw(seed), 0.5, foot)


# ---------------------------------------------------------------------------------------------------
# Waters

def whole_pond(rx, ry, x=0, y=0):
    """A pond with a rim, a lily and reeds, centred on (x, y)."""
    body = (ellipse(0, 0, rx + 10, ry + 8, "#8a6a48", LINE) + ellipse(0, 2, rx, ry, "#4dc3f7", LINE)
            + ellipse(0, 8, rx * 0.8, ry * 0.6, "#7dd6fa", 0)
            + path(f"M{-rx * 0.5} {-ry * 0.2} Q{-rx * 0.3} {-ry * 0.45} {-rx * 0.1} {-ry * 0.2}", "none", THIN, stroke="#ffffff")
            + group(scenery.lily(30), rx * 0.5, ry * 0.2) + group(scenery.reeds(90), -rx * 0.85, ry * 0.2))
    return group(body, x, y)


def pictures():
    p = {f"CageView_BG{n}.png": canvas(background(n)) for n in DENS}
    for n, den in DENS.items():
        for k, (kind, x, y) in enumerate(den.scenery, 1):
            p[f"CageView_BGObj_{n}_{k}.png"] = scenery_picture(kind, n * 31 + k, n)
    # Den 5's pond sits up and to the left in its picture: the cage game shows it 0.9 times as large
    # right above hidden animal 3, whose head pokes up at the picture's lower right; the cleaning game's
    # water dirt still lies on it.
    p["CageView_ObjWater5.png"] = centred(340, 200, whole_pond(128, 68, -20, -14))
    p["CageView_ObjWaterNew.png"] = centred(360, 190, whole_pond(160, 72))
    return p
