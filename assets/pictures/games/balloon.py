"""Balloon game: the sky and meadow, the four balloons, the time bar, the count panel, the strip.

A balloon is 190 x 270 with its anchor 20 % up from the bottom, on the string. The game centres the
balloon's picture at (95, 145) from its lower-left corner and its word at (95, 125): the round body is
centred at (95, 145) with radii 88 x 104, so a picture up to 150 x 150 (shown at 0.8, 120 units) and a
word of up to 7 letters at font size 40 sit inside it. The instruction strip (504 wide; the balloon
game shows it 1.2 times wider) holds "Tap The Face Of" and the name, and the cage game's sentence.

"BallonView_Animal%d.png" (1..10) are the animal faces the balloons carry (150 x 150; the level map shows
them at 0.5).
"""
import animals
from games import art, scenery
from games.art import LINE, THIN, circle, ellipse, rect, path, polygon, group, darker, lighter, shine, star_points
from games.scenery import centred, canvas, W, H

BALLOON = (190, 270)
BODY = (95, 125, 88, 104)  # centre (y down) and radii
BALLOON_COLOURS = {1: "#ff6b6b", 2: "#4dabf7", 3: "#ffd43b", 4: "#69db7c"}
MEADOW_TOP = 430
FACE = 150


def balloon(c):
    colour = BALLOON_COLOURS[c]
    cx, cy, rx, ry = BODY
    knot_y = cy + ry
    string = f"M{cx} {knot_y + 12} C{cx - 14} {knot_y + 40} {cx + 14} {knot_y + 60} {cx - 4} 270"
    return (path(string, "none", 3)
            + path(f"M{cx - 10} {knot_y + 14} L{cx} {knot_y - 4} L{cx + 10} {knot_y + 14} Z", darker(colour, 0.1), THIN)
            + ellipse(cx, cy, rx, ry, colour, LINE)
            + ellipse(cx, cy + 6, rx - 12, ry - 14, lighter(colour, 0.22), 0, opacity=0.7)
            + ellipse(cx - rx * 0.5, cy - ry * 0.52, rx * 0.16, ry * 0.26, "#ffffff", 0, rotate=25, opacity=0.75)
            + circle(cx - rx * 0.66, cy - ry * 0.2, 6, "#ffffff", 0, opacity=0.7))


def meadow():
    body = scenery.ground(top=MEADOW_TOP, colour="#8ad45f", seed=17)
    for x, y, c in ((140, 620, "#ff8fab"), (330, 700, "#ffe066"), (600, 650, "#ffffff"), (760, 720, "#b197fc"),
                    (900, 600, "#ff8fab"), (470, 740, "#ffe066"), (60, 720, "#ffffff")):
        body += group(scenery.flower(14, c, "#ffd43b", THIN, 20), x, y)
    return body


def sky():
    # The sun keeps clear of the settings button in the top-left corner, the cloud of the trees' crowns.
    body = scenery.sky(top="#4fc3f7", bottom="#d7f3ff", sun=(300, 95))
    body += group(scenery.cloud(160, LINE), 500, 170, opacity=0.9)
    return body


def bar_back():
    return rect(-225, -27, 450, 54, "#ffffff", LINE, r=27) + rect(-216, -19, 432, 38, "#e9ecef", 0, r=19)


def bar_front():
    return rect(-216, -19, 432, 38, "#ff922b", 0, r=19) + rect(-204, -14, 408, 10, "#ffffff", 0, r=5, opacity=0.45)


def number_panel():
    return rect(-80, -36, 160, 72, "#5f3dc4", LINE, r=26) + rect(-70, -28, 140, 18, "#9775fa", 0, r=9, opacity=0.6)


def popup_panel():
    # Wide enough that its end stars stay clear of "Tap The Face Of" and of the name.
    return (rect(-250, -40, 500, 80, "#fff4d6", LINE, r=36) + rect(-238, -30, 476, 22, "#ffffff", 0, r=11, opacity=0.7)
            + polygon(star_points(-235, 0, 9, 5), "#ffd43b", THIN) + polygon(star_points(235, 0, 9, 5), "#ffd43b", THIN))


def _decorations():
    d = {}
    d[1] = centred(240, 300, scenery.tree(290, "#43a047", seed=41), 0.5, 0.98)
    d[2] = centred(220, 270, scenery.tree(260, "#4caf50", seed=42, apples="#ffa94d"), 0.5, 0.98)
    d[3] = centred(200, 120, scenery.bush(180, "#5cb83a", berries="#ff8fab", seed=43), 0.5, 0.96)
    d[4] = centred(180, 110, "".join(group(scenery.flower(16, c, "#ffd43b", THIN, 34 + 14 * (i % 2)), -54 + i * 36, 0)
                                     for i, c in enumerate(("#ff8fab", "#ffffff", "#ffe066", "#b197fc"))), 0.5, 0.95)
    d[5] = centred(200, 110, scenery.rock(150, seed=44) + group(scenery.flower(14, "#ff8fab", "#ffd43b", THIN, 30), 80, 0), 0.45, 0.95)
    d[6] = centred(220, 130, scenery.bush(200, "#69c24a", seed=45), 0.5, 0.96)
    d[7] = centred(200, 230, scenery.pine(220, "#2f9e44"), 0.5, 0.98)
    return {f"BallonView_BGobj{k}.png": v for k, v in d.items()}


def pictures():
    p = {
        "BallonView_BG1.png": canvas(sky()),
        "BallonView_BG2.png": canvas(meadow()),
        "BallonView_ProgressBack.png": centred(464, 64, bar_back()),
        "BallonView_ProgressFront.png": centred(464, 64, bar_front()),
        "BallonView_Number_Panel.png": centred(172, 84, number_panel()),
        "BallonView_Popup_Panel.png": centred(512, 92, popup_panel()),
    }
    for c in BALLOON_COLOURS:
        p[f"BallonView_Ballon_{c}.png"] = canvas(balloon(c), *BALLOON)
    for n in animals.NAMES:
        p[f"BallonView_Animal{n}.png"] = centred(FACE, FACE, animals.face(n, FACE - 4))
    p.update(_decorations())
    return p
