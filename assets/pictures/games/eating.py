"""Eating contest: the picnic meadow (also the dress-up and bath grounds), table, plates, baskets, fruit, bars.

Positions are the game's node positions (y up); the pictures are sized so that the basket front is the
pick area, the plate fruit sits on the child's plate, and the fruit peeks out of both baskets.
"""
from games import art, scenery
from games.art import LINE, THIN, circle, ellipse, rect, path, polygon, group, darker, lighter, shine, blob
from games.scenery import centred, canvas, W, H

HORIZON = 262
# The sun peeks in at the top-left corner, far from the seat behind the table where every animal's head
# rises, left of the game panel's button (the meadow is shown 1.0625 times as wide about x 512).
SUN = (15, 10)


def apple(r=40, colour="#ff4d4f", line=LINE):
    return (path(f"M0 {-r * 0.7} C{r * 0.6} {-r * 1.15} {r * 1.15} {-r * 0.6} {r * 1.02} {r * 0.1} "
                 f"C{r * 0.95} {r * 0.8} {r * 0.4} {r * 1.05} 0 {r * 0.85} C{-r * 0.4} {r * 1.05} {-r * 0.95} {r * 0.8} "
                 f"{-r * 1.02} {r * 0.1} C{-r * 1.15} {-r * 0.6} {-r * 0.6} {-r * 1.15} 0 {-r * 0.7} Z", colour, line)
            + path(f"M0 {-r * 0.65} Q{r * 0.05} {-r * 1.0} {r * 0.2} {-r * 1.2}", "none", line, stroke="#6b3e1f")
            + ellipse(r * 0.45, -r * 1.02, r * 0.32, r * 0.14, "#51cf66", line * 0.6, rotate=-25)
            + shine(-r * 0.45, -r * 0.25, r * 0.2, r * 0.32, 20))


def pear(r=38, line=LINE):
    return (path(f"M0 {-r * 1.1} C{r * 0.5} {-r * 1.1} {r * 0.45} {-r * 0.4} {r * 0.9} {r * 0.2} C{r * 1.2} {r * 0.8} "
                 f"{r * 0.6} {r * 1.1} 0 {r * 1.1} C{-r * 0.6} {r * 1.1} {-r * 1.2} {r * 0.8} {-r * 0.9} {r * 0.2} "
                 f"C{-r * 0.45} {-r * 0.4} {-r * 0.5} {-r * 1.1} 0 {-r * 1.1} Z", "#b5e550", line)
            + path(f"M0 {-r * 1.05} L{r * 0.1} {-r * 1.4}", "none", line, stroke="#6b3e1f")
            + shine(-r * 0.4, r * 0.2, r * 0.18, r * 0.3, 15))


def orange(r=38, line=LINE):
    return (circle(0, 0, r, "#ff9f1c", line) + circle(r * 0.1, -r * 0.72, r * 0.1, "#6b3e1f", 0)
            + ellipse(r * 0.35, -r * 0.95, r * 0.3, r * 0.12, "#51cf66", line * 0.6, rotate=-20)
            + "".join(circle(x, y, 2.2, "#e8890c", 0) for x, y in ((r * 0.3, 0), (-r * 0.2, r * 0.35), (r * 0.5, r * 0.4)))
            + shine(-r * 0.4, -r * 0.3, r * 0.22, r * 0.3, 20))


def banana(r=40, line=LINE):
    return (path(f"M{-r * 1.1} {-r * 0.5} C{-r * 0.9} {r * 0.7} {r * 0.6} {r * 0.9} {r * 1.15} {-r * 0.1} "
                 f"C{r * 0.6} {r * 0.3} {-r * 0.5} {r * 0.2} {-r * 0.8} {-r * 0.6} Z", "#ffe066", line)
            + rect(-r * 1.2, -r * 0.75, r * 0.28, r * 0.3, "#6b3e1f", line * 0.6, r=3)
            + path(f"M{-r * 0.6} {r * 0.05} C{-r * 0.2} {r * 0.45} {r * 0.4} {r * 0.45} {r * 0.8} {r * 0.05}", "none",
                   THIN, stroke="#f2b705"))


def strawberry(r=36, line=LINE):
    return (path(f"M0 {r * 1.1} C{-r * 0.9} {r * 0.5} {-r * 1.1} {-r * 0.2} {-r * 0.8} {-r * 0.6} C{-r * 0.4} {-r * 0.9} "
                 f"{r * 0.4} {-r * 0.9} {r * 0.8} {-r * 0.6} C{r * 1.1} {-r * 0.2} {r * 0.9} {r * 0.5} 0 {r * 1.1} Z",
                 "#ff3b5c", line)
            + "".join(ellipse(x * r, y * r, 2.4, 3.6, "#ffe066", 0) for x, y in
                      ((-0.4, -0.2), (0.1, -0.3), (0.5, -0.1), (-0.2, 0.25), (0.3, 0.3), (0, 0.7), (-0.55, 0.2)))
            + path(f"M{-r * 0.7} {-r * 0.65} L{-r * 0.3} {-r * 1.0} L0 {-r * 0.7} L{r * 0.3} {-r * 1.0} "
                   f"L{r * 0.7} {-r * 0.65} Q0 {-r * 0.45} {-r * 0.7} {-r * 0.65} Z", "#40c057", line * 0.7))


def grapes(r=40, line=LINE):
    body = path(f"M0 {-r * 0.8} Q{r * 0.1} {-r * 1.15} {r * 0.3} {-r * 1.25}", "none", line, stroke="#6b3e1f")
    body += ellipse(r * 0.42, -r * 0.95, r * 0.3, r * 0.13, "#51cf66", line * 0.6, rotate=-20)
    for x, y in ((-0.45, -0.55), (0, -0.6), (0.45, -0.55), (-0.25, -0.1), (0.25, -0.1), (-0.5, -0.1 + 0.4),
                 (0.5, 0.3), (0, 0.35), (-0.2, 0.78), (0.22, 0.78)):
        body += circle(x * r, y * r, r * 0.3, "#9c5fd6", line * 0.7) + circle(x * r - 4, y * r - 4, 3, "#e5d0ff", 0)
    return body


FRUITS = {1: apple, 2: pear, 3: orange, 4: banana, 5: strawberry, 6: grapes}


def watermelon_slice(w=120, bite=0, line=LINE):
    """A watermelon wedge, with `bite` bites (0..3) taken out of its top edge."""
    y0 = -w * 0.05
    top = f"M{-w / 2} {y0}"
    step = w / 3
    for i in range(3):
        xa, xb = -w / 2 + i * step, -w / 2 + (i + 1) * step
        if i < bite:
            top += f" L{xa + step * 0.1:.1f} {y0} Q{(xa + xb) / 2:.1f} {y0 + w * 0.26:.1f} {xb - step * 0.1:.1f} {y0}"
        top += f" L{xb:.1f} {y0}"
    d = top + f" Q0 {w * 0.62} {-w / 2} {y0} Z"
    inner = f"M{-w * 0.44} {-w * 0.02} Q0 {w * 0.5} {w * 0.44} {-w * 0.02} Z"
    cid = art.uid("mel")
    body = path(d, "#51cf66", 0) + art.clipped(path(inner, "#ff5a6e", 0) + "".join(
        ellipse(x * w, y * w, 3, 5, "#2b1d14", 0) for x, y in ((-0.22, 0.08), (0, 0.14), (0.22, 0.08), (-0.1, 0.22), (0.1, 0.22))),
        cid, path(d, "#000", 0))
    return body + path(d, "none", line)


def _melon_whole(line=LINE):
    return (ellipse(0, 0, 66, 52, "#2f9e44", line)
            + "".join(path(f"M{x} -50 Q{x * 1.3} 0 {x} 50", "none", 8, stroke="#7ed957") for x in (-36, -12, 12, 36))
            + ellipse(0, 0, 66, 52, "none", line) + shine(-30, -22, 16, 9))


def _melon_stage(stage, line=LINE):
    if stage == 1:
        return (group(_melon_whole(line), 0, 0)
                + path("M-58 -4 L-36 -14 L-16 -2 L6 -14 L28 -2 L50 -14", "none", line * 1.6, stroke="#ff5a6e")
                + path("M-58 -4 L-36 -14 L-16 -2 L6 -14 L28 -2 L50 -14", "none", 2))
    if stage == 2:
        return group(watermelon_slice(110, 0, line), -24, -8, rotate=-8) + group(watermelon_slice(110, 0, line), 24, 8, rotate=8)
    if stage == 3:
        return group(watermelon_slice(110, 1, line), -10, 0)
    return group(watermelon_slice(110, 3, line), 0, 4) + circle(40, -30, 4, "#ff5a6e", 0) + circle(-48, -20, 3, "#ff5a6e", 0)


def _apple_stage(stage, line=LINE):
    if stage == 1:
        return group(apple(48, line=line), 0, 4) + path("M0 -26 L0 44", "none", 3, stroke="#ffffff")
    half = (path("M0 -42 C-30 -46 -52 -24 -50 4 C-48 34 -24 48 0 40 Z", "#ff4d4f", line)
            + path("M-6 -34 C-30 -36 -42 -20 -42 4 C-40 28 -22 38 -6 33 Z", "#fff1c9", 0)
            + ellipse(-18, 0, 5, 8, "#6b3e1f", 0))
    if stage == 2:
        return group(half, -20, 0) + group(half, 24, 0, flip=True)
    if stage == 3:
        return group(half, 0, 0) + circle(-8, 48, 4, "#fff1c9", 0)
    return (path("M-8 -40 C-20 -30 -14 -10 -18 0 C-14 12 -20 30 -8 40 L8 40 C20 30 14 12 18 0 C14 -10 20 -30 8 -40 Z",
                 "#fff1c9", line)
            + path("M0 -40 L4 -56", "none", line, stroke="#6b3e1f") + ellipse(0, 0, 4, 7, "#6b3e1f", 0))


FRUIT_SIZE = (150, 130)


def plate(line=LINE):
    return (ellipse(0, 0, 110, 44, "#ffffff", line) + ellipse(0, -4, 78, 28, "#e7f5ff", THIN)
            + path("M-70 8 Q0 30 70 8", "none", THIN, stroke="#a5d8ff"))


def basket_back(line=LINE):
    """The handle and the dark inside of the basket; the rim sits 64 above the basket's middle."""
    handle = path("M-96 -64 C-96 -230 96 -230 96 -64 L78 -64 C78 -206 -78 -206 -78 -64 Z", "#c98b4a", line)
    return handle + ellipse(0, -64, 116, 22, "#6b3e1f", line)


def basket_front(line=LINE):
    body = path("M-122 -62 L122 -62 L104 58 Q0 74 -104 58 Z", "#d9a066", line)
    for y in (-30, 0, 30):
        body += path(f"M-116 {y} Q0 {y + 12} 116 {y}", "none", THIN, stroke="#a86f3a")
    for x in (-80, -40, 0, 40, 80):
        body += path(f"M{x} -60 L{x * 0.9} 62", "none", THIN, stroke="#a86f3a")
    body += rect(-128, -74, 256, 22, "#c98b4a", line, r=11)
    return body


def table(line=LINE):
    top = path("M-330 -20 L330 -20 L400 130 L-400 130 Z", "#ffb3c1", line)
    checks = ""
    for i in range(10):
        x0 = -330 + i * 66
        x1 = -400 + i * 80
        if i % 2 == 0:
            checks += path(f"M{x0} -20 L{x0 + 66} -20 L{x1 + 80} 130 L{x1} 130 Z", "#ffffff", 0, opacity=0.85)
    for j, t in enumerate((0.33, 0.66)):
        y = -20 + 150 * t
        checks += path(f"M{-330 - 70 * t} {y} L{330 + 70 * t} {y}", "none", 10, stroke="#ff8fa3", opacity=0.6)
    front = rect(-404, 126, 808, 52, "#ff6b81", line, r=10)
    frill = "".join(path(f"M{x} 178 Q{x + 20} 206 {x + 40} 178 Z", "#ff6b81", THIN) for x in range(-400, 400, 40))
    legs = rect(-360, 178, 44, 240, "#b07a4a", line, r=10) + rect(316, 178, 44, 240, "#b07a4a", line, r=10)
    return legs + top + checks + path("M-330 -20 L330 -20 L400 130 L-400 130 Z", "none", line) + front + frill


def bar_back(colour, line=LINE):
    return (rect(-26, -190, 52, 380, "#ffffff", line, r=26) + rect(-19, -183, 38, 366, "#e9ecef", 0, r=19))


def bar_front(colour, line=LINE):
    return (rect(-19, -183, 38, 366, colour, 0, r=19) + rect(-12, -170, 9, 340, "#ffffff", 0, r=5, opacity=0.45))


def child_face(line=LINE):
    """The child's face for the child's bar, as big as the animal faces (150 x 150) the animal's bar shows."""
    skin, hair, ink = "#ffd8b5", "#8a5a34", "#2b1d14"
    eyes = "".join(ellipse(x, -4, 11, 14, ink, 0) + circle(x + 4, -9, 4, "#ffffff", 0) for x in (-24, 24))
    return (path(blob(0, -6, 66, 64, 10, 0.06), hair, line)
            + circle(0, 6, 54, skin, line)
            + path("M-56 -6 C-50 -58 50 -62 56 -6 C34 -30 10 -24 -4 -40 C-18 -22 -40 -26 -56 -6 Z", hair, line)
            + eyes + circle(-34, 20, 10, "#ff8fab", 0, opacity=0.7) + circle(34, 20, 10, "#ff8fab", 0, opacity=0.7)
            + path("M-18 26 Q0 44 18 26", "none", line * 0.8))


def sky_meadow():
    body = scenery.sky(sun=SUN)
    body += scenery.hills(W, 175, "#b2e59a", 4, seed=7, bottom=H)
    body += scenery.hills(W, 215, "#95d97c", 6, seed=11, bottom=H)
    return body


def meadow_ground():
    body = scenery.ground(top=HORIZON)
    for x, y, c in ((120, 560, "#ff8fab"), (300, 690, "#ffe066"), (620, 720, "#ffffff"), (880, 600, "#b197fc"),
                    (960, 720, "#ff8fab"), (60, 740, "#ffe066"), (480, 610, "#ffffff")):
        body += group(scenery.flower(14, c, "#ffd43b", THIN, 20), x, y)
    return body


def pictures():
    p = {
        "EatingView_BG1.png": canvas(sky_meadow()),
        "EatingView_BG2.png": canvas(meadow_ground()),
        "EatingView_Cloud1.png": centred(260, 130, scenery.cloud(240), 0.5, 0.55),
        "EatingView_Cloud2.png": centred(190, 100, scenery.cloud(170), 0.5, 0.55),
        "EatingView_Table.png": centred(820, 460, table(), 0.5, 0.13),
        "EatingView_Plate.png": centred(232, 100, plate()),
        "EatingView_BasketBack.png": centred(252, 464, basket_back()),
        "EatingView_BasketFront.png": centred(264, 156, basket_front(), 0.5, 0.5),
        "EatingView_Progrss1_back.png": centred(60, 388, bar_back("#ff5a5f")),
        "EatingView_Progrss1_Front.png": centred(60, 388, bar_front("#ff5a5f")),
        "EatingView_Progrss2_back.png": centred(60, 388, bar_back("#51cf66")),
        "EatingView_Progrss2_Front.png": centred(60, 388, bar_front("#51cf66")),
        "EatingView_ChildFace.png": centred(150, 150, child_face()),
    }
    for k, draw in FRUITS.items():
        p[f"EatingView_Fruit{k}.png"] = centred(100, 100, draw(36), 0.5, 0.56)
    w, h = FRUIT_SIZE
    p["EatingView_FruitCuttingFull1.png"] = centred(w, h, _melon_whole())
    p["EatingView_FruitCuttingFull2.png"] = centred(w, h, apple(48), 0.5, 0.56)
    for s in range(1, 5):
        p[f"EatingView_FruitCutting1_{s}.png"] = centred(w, h, _melon_stage(s))
        p[f"EatingView_FruitCutting2_{s}.png"] = centred(w, h, _apple_stage(s), 0.5, 0.52)
    p.update(_decorations())
    return p


def _decorations():
    d = {}
    flowers = "".join(group(scenery.flower(16, c, "#ffd43b", THIN, 26 + 8 * (i % 2)), -90 + i * 36, 0)
                      for i, c in enumerate(("#ff8fab", "#ffffff", "#b197fc", "#ffe066", "#ff8fab", "#ffffff")))
    grass = "".join(scenery.grass_tuft(-100 + i * 40, 0, 1.4, scenery.GRASS_DARK) for i in range(6))
    d["EatingView_BG_Object1.png"] = centred(260, 90, grass + flowers, 0.5, 0.9)
    d["EatingView_BG_Object2.png"] = centred(300, 180, scenery.bush(280, "#51b93a", berries="#ff5a5f", seed=2), 0.5, 0.96)
    branch = (path("M-20 -150 C60 -120 120 -60 190 -40", "none", 22, stroke="#2b1d14")
              + path("M-20 -150 C60 -120 120 -60 190 -40", "none", 12, stroke="#8b5a2b")
              + "".join(ellipse(x, y, 34, 18, c, THIN, rotate=r) for x, y, c, r in
                        ((30, -120, "#4caf50", 30), (80, -80, "#66bb6a", -20), (130, -62, "#4caf50", 25),
                         (170, -30, "#66bb6a", -15), (60, -150, "#66bb6a", -10), (110, -100, "#4caf50", 40),
                         (10, -100, "#66bb6a", 60))))
    d["EatingView_BG_Object3.png"] = centred(260, 200, branch, 0.08, 0.8)
    d["EatingView_BG_Object4.png"] = centred(140, 100, scenery.rock(120, seed=4), 0.5, 0.92)
    d["EatingView_BG_Object5.png"] = centred(420, 70, "".join(scenery.grass_tuft(-200 + i * 34, 0, 1.3, "#4ea82f")
                                                             for i in range(13)), 0.5, 0.98)
    d["EatingView_BG_Object6.png"] = centred(200, 240, scenery.tree(230, "#43a047", seed=6, apples="#ff5a5f"), 0.5, 0.98)
    birds = "".join(group(scenery.bird(s), x, y) for x, y, s in ((-40, 0, 1.2), (10, -20, 1.0), (50, 6, 0.8)))
    d["EatingView_BG_Object7.png"] = centred(160, 80, birds, 0.45, 0.55)
    d["EatingView_BG_Object8.png"] = centred(90, 70, scenery.butterfly(1.6, "#ffa94d"), 0.5, 0.5)
    balloon = (path("M0 40 L0 70", "none", THIN) + rect(-14, 70, 28, 20, "#c98b4a", THIN, r=4)
               + path("M-50 -20 C-50 -80 50 -80 50 -20 C50 20 12 36 8 44 L-8 44 C-12 36 -50 20 -50 -20 Z", "#ff6b6b", LINE)
               + path("M0 -72 C-22 -50 -22 20 -6 44 M0 -72 C22 -50 22 20 6 44", "none", THIN)
               + path("M-50 -22 Q0 -6 50 -22", "none", 10, stroke="#ffe066") + shine(-26, -44, 10, 18, 10))
    d["EatingView_BG_Object9.png"] = centred(130, 190, balloon, 0.5, 0.45)
    d["EatingView_BG_Object10.png"] = centred(200, 160, "".join(
        group(scenery.flower(26, c, "#ffd43b", LINE, 60 + 20 * (i % 2)), -60 + i * 60, 0)
        for i, c in enumerate(("#ff8fab", "#b197fc", "#ffffff"))), 0.5, 0.95)
    return d
