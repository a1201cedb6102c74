"""The level map: the two tiling backgrounds with the path through the ten slots of a decade, the level
buttons, buildings, objects, trees, balloons, water, the cloud shadow, the home button and the scrolling hint.
"""
import random

from scenery import blob, bush, cloud, fence, flower, grass_tufts, pine_tree, round_tree, stone
from style import (OUTLINE, OUTLINE_WIDTH, PALETTE, Picture, circle, ellipse, gloss, group, icon_hand, icon_house, icon_padlock,
                   path, polygon, rect, round_button, shade, star)

DECADE = 2048
SLOTS = [(223, 380), (477, 343), (462, 399), (564, 572), (733, 510), (931, 425), (1200, 598), (1418, 491),
         (1723, 318), (1786, 249)]
MEADOW = "#8ed65a"
DIRT = "#f0c987"


def route():
    """The slots of a decade with their neighbours in the decades before and after, in image coordinates."""
    points = [(x - DECADE, 768 - y) for x, y in SLOTS[-3:]]
    points += [(x, 768 - y) for x, y in SLOTS]
    points += [(x + DECADE, 768 - y) for x, y in SLOTS[:3]]
    return points


def spline(points):
    """A smooth path through the points (Catmull-Rom as cubic Béziers), skipping the first and last."""
    d = f"M{points[1][0]:.1f} {points[1][1]:.1f}"
    for i in range(1, len(points) - 2):
        p0, p1, p2, p3 = points[i - 1], points[i], points[i + 1], points[i + 2]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{c1[0]:.1f} {c1[1]:.1f} {c2[0]:.1f} {c2[1]:.1f} {p2[0]:.1f} {p2[1]:.1f}"
    return d


def decade_art(seed):
    """One decade of meadow, drawn for content x -2048..4096 so that copies tile without a seam."""
    rng = random.Random(seed)
    patches = ""
    for _ in range(22):
        x, y = rng.uniform(0, DECADE), rng.uniform(0, 768)
        rx, ry = rng.uniform(90, 220), rng.uniform(40, 90)
        for shift in (-DECADE, 0, DECADE):
            patches += ellipse(x + shift, y, rx, ry, "#9fe06a" if rng.random() < 0.5 else "#7fcb4f", stroke=None)
    details = ""
    rng = random.Random(seed + 1)
    colours = (PALETTE["pink"], PALETTE["yellow"], PALETTE["purple"], "#ffffff", PALETTE["red"])
    for i in range(60):
        x, y = rng.uniform(0, DECADE), rng.uniform(20, 750)
        for shift in (-DECADE, 0, DECADE):
            details += flower(x + shift, y, 7, colours[i % 5], stem=False)
    tufts = "".join(group(grass_tufts(DECADE, 384, 70, seed + 2, "#5fae3a", 14), f"translate({s} 0) scale(1 1.9)")
                    for s in (-DECADE, 0, DECADE))
    d = spline(route())
    road = (path(d, "none", stroke=shade(DIRT, 0.55), width=70) + path(d, "none", stroke=DIRT, width=56)
            + path(d, "none", stroke="#f7dcaa", width=20, extra=' stroke-dasharray="2 26" opacity="0.9"'))
    stones = ""
    for x, y in SLOTS[1:]:  # the first slot of a decade is hidden: nothing marks it
        stones += ellipse(x, 768 - y + 24, 46, 14, shade(DIRT, 0.75), stroke=None, extra=' opacity="0.7"')
        stones += lock_mark(x, 768 - y)
    distant = ""
    for i in range(14):
        x = i * DECADE / 14 + 40
        for shift in (-DECADE, 0, DECADE):
            distant += pine_tree(x + shift, 40 + (i % 3) * 8, 90 + (i % 4) * 14, "#4e9f5f")
    return (rect(-DECADE, 0, 3 * DECADE, 768, MEADOW, 0, stroke=None) + patches + tufts + details + road
            + stones + distant)


def lock_mark(x, y):
    """A dark socket with a padlock on the path under the level button centred on (x, y), inside the
    button's opaque shape: an open button hides it; a locked one, drawn see-through, shows it dimly, darker
    than an open one and marked with the padlock below its number."""
    light = "#fff3d6"
    body = rect(x - 29, y - 24, 58, 48, OUTLINE, 13, stroke=None)
    body += path(f"M{x - 6} {y + 8} L{x - 6} {y + 2} A6 6 0 0 1 {x + 6} {y + 2} L{x + 6} {y + 8}", "none",
                 stroke=light, width=4)
    body += rect(x - 10, y + 7, 20, 14, light, 3, stroke=None)
    body += circle(x, y + 13, 2.5, OUTLINE, stroke=None)
    return body


def background(offset, start=False):
    body = group(decade_art(21), f"translate({offset} 0)")
    if start:
        body += fence(0, 150, 560, 60) + fence(0, 120, 250, 60)
    return Picture(DECADE, 768, body)


def level_button(face, top_mark=None, glow=None):
    """80 x 56: a cushion with a 3D base, its face in the upper part where the number sits. With a glow,
    the cushion sits a little smaller inside a bright halo: the current level calls to be played, and
    drawn see-through (locked) the halo fades into the path and the padlock under it shows."""
    w, h = 80, 56
    ow = OUTLINE_WIDTH
    body = rect(ow / 2, 10, w - ow, h - 10 - ow / 2, shade(face, 0.62), 18)
    body += rect(ow / 2, ow / 2, w - ow, 40, face, 18)
    body += gloss(w / 2 - 8, 11, 24, 5, 0.45)
    if top_mark:
        body += top_mark
    if not glow:
        return Picture(w, h, body)
    inset = 5
    halo = rect(1, 1, w - 2, h - 2, glow, 24, stroke="#ffffff", width=2)
    return Picture(w, h, halo + group(body, f"translate({inset} {inset}) scale({(w - 2 * inset) / w:g} "
                                            f"{(h - 2 * inset) / h:g})"))


def played_mark():
    return star(67, 10, 11, PALETTE["sun"], width=OUTLINE_WIDTH * 0.6)


def building(kind):
    """The landmark buildings of the map, one per mini-game."""
    wall, roof = {"clinic": ("#ffffff", PALETTE["red"]), "shop": (PALETTE["pink"], PALETTE["purple"]),
                  "stall": (PALETTE["yellow"], PALETTE["red"]), "cage": (PALETTE["wood"], PALETTE["leaf"]),
                  "puzzle": (PALETTE["cream"], PALETTE["blue"]), "bath": ("#d0ebff", PALETTE["blue"]),
                  "stage": (PALETTE["purple"], PALETTE["pink"]), "barn": (PALETTE["red"], PALETTE["trunk"]),
                  "den": ("#d9a066", PALETTE["leaf"]), "balloon": (PALETTE["sky"], PALETTE["orange"])}[kind]
    w, h = 160, 150
    body = ellipse(80, 142, 74, 8, OUTLINE, stroke=None, extra=' opacity="0.15"')
    body += rect(24, 62, 112, 80, wall, 8)
    body += path("M10 70 L80 10 L150 70 Q150 78 142 78 L18 78 Q10 78 10 70 Z", roof)
    body += rect(64, 100, 32, 42, shade(wall, 0.6) if kind != "clinic" else PALETTE["blue"], 10)
    body += rect(34, 88, 22, 22, PALETTE["water"], 4, width=OUTLINE_WIDTH * 0.7)
    body += rect(104, 88, 22, 22, PALETTE["water"], 4, width=OUTLINE_WIDTH * 0.7)
    sign = {
        "clinic": rect(70, 30, 20, 40, PALETTE["white"], 3) + rect(60, 40, 40, 20, PALETTE["white"], 3)
                  + rect(71, 31, 18, 38, PALETTE["red"], 2, stroke=None) + rect(61, 41, 38, 18, PALETTE["red"], 2,
                                                                             stroke=None),
        "shop": path("M60 58 L66 38 L94 38 L100 58 Z", PALETTE["yellow"]) + rect(56, 54, 48, 8, PALETTE["yellow"], 4),
        "stall": circle(68, 48, 11, PALETTE["red"], width=4) + circle(92, 48, 11, PALETTE["orange"], width=4)
                 + circle(80, 36, 10, PALETTE["green"], width=4),
        "cage": "".join(rect(30 + i * 20, 62, 6, 80, shade(PALETTE["wood"], 0.6), 3, width=3) for i in range(6)),
        "puzzle": path("M64 34 L76 34 Q76 24 84 28 Q90 32 84 34 L96 34 L96 46 Q104 46 100 54 Q96 58 96 54 L96 66 "
                       "L64 66 Z", PALETTE["yellow"], width=4),
        "bath": "".join(circle(60 + i * 14, 44 - (i % 2) * 10, 8, "#ffffff", width=3) for i in range(4)),
        "stage": star(80, 46, 18, PALETTE["sun"], width=4),
        "barn": circle(80, 46, 14, PALETTE["red"], width=4) + path("M80 32 L84 24", "none", width=4),
        "den": path("M62 60 Q80 30 98 60 Z", OUTLINE, width=3),
        "balloon": ellipse(70, 42, 9, 12, PALETTE["red"], width=3) + ellipse(90, 40, 9, 12, PALETTE["yellow"], width=3),
    }[kind]
    return Picture(w, h, body + sign)


def fruit_stall():
    """A wide market stall with a striped awning and a crate of fruit; the cage stands in front of its middle."""
    w, h = 240, 160
    body = ellipse(120, 152, 112, 8, OUTLINE, stroke=None, extra=' opacity="0.15"')
    body += rect(20, 60, 200, 90, PALETTE["cream"], 8)
    stripes = "".join(rect(10 + i * 44, 24, 44, 40, PALETTE["red"] if i % 2 == 0 else "#ffffff", 0, width=4)
                      for i in range(5))
    body += stripes + path("M10 64 Q32 84 54 64 Q76 84 98 64 Q120 84 142 64 Q164 84 186 64 Q208 84 230 64", "none",
                           width=5)
    for x, c in ((36, PALETTE["red"]), (52, PALETTE["orange"]), (188, PALETTE["yellow"]), (204, PALETTE["green"])):
        body += circle(x, 112, 11, c, width=4)
    return Picture(w, h, body)


def cage():
    """A barred cage in front of the stall: the caged animal (75 units square, a little right of and above
    the cage's middle) shows between the bars."""
    w, h = 140, 116
    bar = shade(PALETTE["wood"], 0.7)
    body = "".join(rect(x - 2.5, 8, 5, 94, bar, 2.5, width=3) for x in range(18, w, 26))
    body += rect(4, 2, w - 8, 12, PALETTE["wood"], 6, width=4)
    body += rect(2, 98, w - 4, 16, PALETTE["wood"], 6, width=4)
    for x in (12, w - 12):
        body += circle(x, 8, 3, shade(PALETTE["wood"], 0.55), stroke=None)
    return Picture(w, h, body)


def butterfly(wing):
    w, h = 70, 60
    thin = OUTLINE_WIDTH * 0.6
    body = ellipse(20, 22, 16, 18, wing, width=thin) + ellipse(50, 22, 16, 18, wing, width=thin)
    body += ellipse(22, 44, 12, 12, shade(wing, 1.3), width=thin) + ellipse(48, 44, 12, 12, shade(wing, 1.3), width=thin)
    body += circle(20, 22, 5, "#ffffff", stroke=None) + circle(50, 22, 5, "#ffffff", stroke=None)
    body += ellipse(35, 32, 5, 20, OUTLINE, stroke=None)
    body += path("M33 14 Q28 4 24 3 M37 14 Q42 4 46 3", "none", width=3)
    return Picture(w, h, body)


def objects():
    mushrooms = ""
    for x, y, s, c in ((30, 64, 1.0, PALETTE["red"]), (62, 70, 0.8, PALETTE["orange"]), (88, 66, 0.65, PALETTE["red"])):
        mushrooms += rect(x - 7 * s, y - 18 * s, 14 * s, 20 * s, PALETTE["cream"], 5 * s, width=4)
        mushrooms += path(f"M{x - 22 * s} {y - 16 * s} Q{x} {y - 48 * s} {x + 22 * s} {y - 16 * s} Z", c, width=4)
        mushrooms += circle(x - 6 * s, y - 26 * s, 4 * s, "#ffffff", stroke=None)
    signpost = (rect(44, 30, 12, 70, PALETTE["trunk"], 3) + path("M10 20 L78 20 L92 34 L78 48 L10 48 Z",
                                                                 PALETTE["wood"])
                + path("M26 34 L70 34 M60 26 L70 34 L60 42", "none", stroke=PALETTE["white"], width=5))
    flowers = bush(60, 64, 100, 44, "#4cbb3a") + flower(30, 22, 10, PALETTE["pink"], stem=False) \
        + flower(60, 14, 10, PALETTE["yellow"], stem=False) + flower(90, 24, 10, PALETTE["purple"], stem=False)
    tent = path("M10 96 L60 12 L110 96 Z", PALETTE["orange"]) + path("M60 12 L46 96 L74 96 Z", shade(PALETTE["orange"], 0.75))
    tent += path("M60 12 L60 2 L78 8 L60 14", PALETTE["red"], width=3)
    flag = rect(18, 8, 6, 92, PALETTE["grey"], 3) + path("M24 10 L76 22 L24 36 Z", PALETTE["blue"])
    well = (rect(14, 50, 72, 40, "#c9c2b8", 8) + "".join(rect(14 + i * 18, 50, 18, 12, "#b0a89c", 2, width=3)
                                                         for i in range(4))
            + rect(20, 12, 6, 40, PALETTE["trunk"], 2) + rect(74, 12, 6, 40, PALETTE["trunk"], 2)
            + path("M10 16 L50 0 L90 16 Z", PALETTE["red"]) + ellipse(50, 52, 30, 6, "#3b5bdb", stroke=None))
    ambulance = (rect(6, 22, 96, 50, "#ffffff", 12) + rect(70, 30, 26, 20, PALETTE["water"], 4, width=3)
                 + rect(30, 32, 8, 24, PALETTE["red"], 1, stroke=None) + rect(22, 40, 24, 8, PALETTE["red"], 1,
                                                                               stroke=None)
                 + circle(28, 74, 11, OUTLINE, stroke=None) + circle(80, 74, 11, OUTLINE, stroke=None)
                 + circle(28, 74, 5, PALETTE["grey"], stroke=None) + circle(80, 74, 5, PALETTE["grey"], stroke=None))
    rocks = stone(40, 44, 60, 40) + stone(78, 52, 40, 28) + grass_tufts(110, 68, 4, 3)
    return {
        "Level_Obj1.png": Picture(110, 90, ambulance),
        "Level_Obj2.png": butterfly(PALETTE["orange"]),
        "Level_Obj3.png": butterfly(PALETTE["blue"]),
        "Level_Obj4.png": Picture(110, 76, mushrooms),
        "Level_Obj5.png": Picture(100, 104, signpost),
        "Level_Obj6.png": Picture(120, 70, flowers),
        "Level_Obj7.png": Picture(120, 100, tent),
        "Level_Obj8.png": Picture(80, 104, flag),
        "Level_Obj9.png": Picture(100, 96, well),
        "Level_Obj10.png": Picture(120, 80, rocks),
    }


def trees():
    return {
        "Level_Tree1.png": Picture(196, 172, round_tree(137, 166, 160, crown="#3fae49")),
        "Level_Tree2.png": Picture(110, 170, pine_tree(55, 166, 160, "#2f9e44")),
        "Level_Tree3.png": Picture(174, 152, round_tree(122, 146, 140, crown="#58c24a", apples=4, seed=3)),
    }


def balloon(colour, lean=0):
    """A balloon on its string; the string ends at the picture's middle (where it sways about) and the
    balloon leans `lean` units to the left of it."""
    w, h = 64 + 2 * lean, 130
    x = 32
    body = path(f"M{x} 78 Q{x - 4} 96 {x + 4 + lean * 0.6:g} 108 Q{x + 10 + lean} 118 {x + lean} 128", "none",
                width=3)
    body += path("M32 4 C58 4 62 34 56 50 C50 66 40 74 32 78 C24 74 14 66 8 50 C2 34 6 4 32 4 Z", colour)
    body += polygon([(27, 84), (37, 84), (32, 76)], shade(colour, 0.75), width=3)
    body += ellipse(22, 26, 7, 12, "#ffffff", stroke=None, extra=' opacity="0.6" transform="rotate(20 22 26)"')
    return Picture(w, h, body)


def water():
    w, h = 420, 220
    body = path("M40 110 C20 40 140 10 220 20 C320 30 410 60 400 120 C390 190 260 212 170 204 C80 196 56 170 40 110 Z",
                PALETTE["water"], width=OUTLINE_WIDTH * 1.2)
    body += path("M80 100 C90 60 180 42 240 46", "none", stroke="#ffffff", width=6, extra=' opacity="0.7"')
    for x, y in ((120, 140), (300, 90), (250, 160)):
        body += path(f"M{x} {y} a26 16 0 1 0 20 -14 L{x} {y} Z", "#51cf66", width=4)
    body += flower(312, 82, 9, PALETTE["pink"], stem=False)
    for x in (30, 396, 210):
        body += path(f"M{x} {180 if x != 210 else 212} l-6 -34 m6 34 l6 -40 m-6 40 l14 -28", "none",
                     stroke=PALETTE["leaf"], width=5)
    return Picture(w, h, body)


def animals_sign():
    """The welcome sign of the animal park: a board with paw prints in a flower bed."""
    w, h = 280, 170
    body = bush(60, 166, 110, 50, "#4cbb3a") + bush(224, 166, 110, 50, "#4cbb3a")
    body += rect(60, 70, 12, 96, PALETTE["trunk"], 3) + rect(208, 70, 12, 96, PALETTE["trunk"], 3)
    body += rect(30, 14, 220, 86, PALETTE["wood"], 16)
    for x, y, s in ((86, 56, 1.0), (140, 46, 1.1), (194, 58, 1.0)):
        body += ellipse(x, y + 8 * s, 13 * s, 11 * s, shade(PALETTE["trunk"], 0.8), stroke=None)
        for dx, dy in ((-13, -9), (-5, -17), (5, -17), (13, -9)):
            body += ellipse(x + dx * s, y + dy * s, 4.5 * s, 5.5 * s, shade(PALETTE["trunk"], 0.8), stroke=None)
    for x, c in ((26, PALETTE["pink"]), (140, PALETTE["yellow"]), (256, PALETTE["purple"])):
        body += flower(x, 144, 11, c, stem=False)
    return Picture(w, h, body)


def cloud_shadow():
    circles = [(120, 150, 90), (230, 110, 100), (340, 140, 90), (420, 170, 70), (230, 190, 80)]
    body = "".join(circle(x, y, r, OUTLINE, stroke=None) for x, y, r in circles)
    return Picture(520, 280, f'<g opacity="0.13">{body}</g>')


def hint_arrow():
    w, h = 800, 200
    d = "M20 100 L150 20 L150 66 L650 66 L650 20 L780 100 L650 180 L650 134 L150 134 L150 180 Z"
    body = path(d, PALETTE["yellow"], width=OUTLINE_WIDTH * 1.5)
    body += path("M160 80 L640 80", "none", stroke="#ffffff", width=10, extra=' opacity="0.6"')
    return Picture(w, h, body)


def pictures():
    result = {
        "Level_BG1.png": background(0, start=True),
        "Level_BG2.png": background(4),
        "Level_Button1.png": level_button(PALETTE["orange"], glow="#fff3a8"),
        "Level_Button2.png": level_button(PALETTE["green"], played_mark()),
        "Level_animals.png": animals_sign(),
        "cloud-shadow.png": cloud_shadow(),
        "LS_WaterPart.png": water(),
        "home.png": Picture(100, 100, round_button(100, PALETTE["blue"], icon_house())),
        "Level_HIntArrow.png": hint_arrow(),
        "Level_Lock.png": Picture(44, 48, group(icon_padlock(PALETTE["yellow"]), "translate(-6 -4) scale(0.56)")),
        "Level_Current.png": Picture(52, 52, star(26, 27, 22)),
        "Level_HInt_Hand.png": Picture(200, 260, group(icon_hand(), "scale(2)")),
    }
    for i, kind in enumerate(("clinic", "shop", "stall", "cage", "puzzle", "bath", "stage", "barn", "den",
                                    "balloon"), start=1):
        result[f"LS_Level{i}.png"] = building(kind)
    result["LS_Level3.png"] = fruit_stall()
    result["LS_Level4.png"] = cage()
    # Balloon 4 sways beside the button of the decade's slot 8: it leans away from it.
    for i, (colour, lean) in enumerate(((PALETTE["red"], 0), (PALETTE["yellow"], 0), (PALETTE["blue"], 0),
                                        (PALETTE["green"], 22)), start=1):
        result[f"Level_Ballon{i}.png"] = balloon(colour, lean)
    result.update(objects())
    result.update(trees())
    return result
