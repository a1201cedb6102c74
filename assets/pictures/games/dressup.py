"""Dress-up game: the forest clearing, the category buttons, the item panel, thumbnails and the done button.

The category buttons are 150 x 150 rounded tiles wholly on the canvas (centres at x 85..88); their icons
sit at (91, 75) in the button, on the tile's light disc. Thumbnails are 96 x 96, less
than the 104 units between neighbouring slots.
"""
import animal_items as items
from games import scenery
from games.art import LINE, THIN, circle, ellipse, rect, path, polygon, group, darker, lighter, shine, star_points
from games.scenery import centred

BUTTON = 150
THUMB = 96
SLOT_OFFSETS = (233, 129, 15, -114, -230)
BUTTON_COLOURS = ("#ff6b6b", "#4dabf7", "#69db7c")


CAP_HEIGHT = {1: 130, 2: 176, 3: 222, 4: 160, 5: 180}  # tip of each cap above its brim, pom included
CAP_WIDTH = {1: 390, 2: 330, 3: 250, 4: 470, 5: 300}
CAP_SHIFT = {1: -40, 2: 0, 3: 0, 4: 0, 5: 0}


def cap_icon(k, size):
    s = size / max(CAP_WIDTH[k], CAP_HEIGHT[k] * 1.15)
    return group(items.cap(k, 350), CAP_SHIFT[k] * s, CAP_HEIGHT[k] / 2 * s, scale=s)


def goggles_icon(k, size):
    return group(items.goggles(k, 128), 0, 0, scale=size / (260 if k == 4 else 230))


def belt_icon(k, size):
    return group(items.belt(k, 290), 0, -size * 0.06, scale=size / 310)


ICONS = (cap_icon, goggles_icon, belt_icon)


def thumb(draw, k, colour):
    s = THUMB
    return (rect(-s / 2 + 3, -s / 2 + 3, s - 6, s - 6, "#ffffff", LINE, r=18)
            + rect(-s / 2 + 10, -s / 2 + 10, s - 20, s - 20, lighter(colour, 0.75), 0, r=12)
            + draw(k, s * 0.8))


def button(i):
    c = BUTTON_COLOURS[i]
    s = BUTTON
    body = (rect(-s / 2 + 4, -s / 2 + 4, s - 8, s - 8, c, LINE, r=30)
            + circle(16, 0, 54, lighter(c, 0.6), 0)
            + path(f"M{-s / 2 + 30} {-s / 2 + 16} L{s / 2 - 34} {-s / 2 + 16}", "none", 6, stroke=lighter(c, 0.4)))
    return body


def icon(i):
    return circle(0, 0, 50, "#ffffff", LINE) + ICONS[i](1 if i != 1 else 1, 90)


def panel():
    body = (rect(-80, -312, 160, 624, "#c98b4a", LINE, r=30) + rect(-66, -298, 132, 596, "#e3b47c", 0, r=22)
            + path("M-60 -290 L-60 290", "none", 6, stroke="#f0cc9c"))
    for dy in SLOT_OFFSETS:
        body += circle(4 if dy == -230 else 0, -dy, 52, "#b07a4a", 0, opacity=0.5)
    return body


def done_button():
    return (rect(-74, -50, 148, 100, "#40c057", LINE, r=32) + rect(-62, -40, 124, 34, "#8ce99a", 0, r=16, opacity=0.6)
            + path("M-34 2 L-10 26 L36 -22", "none", 24, stroke="#2b1d14")
            + path("M-34 2 L-10 26 L36 -22", "none", 12, stroke="#ffffff"))


def _scenery():
    d = {}
    leaves = (path("M20 -150 C-60 -120 -120 -60 -190 -40", "none", 22)
              + path("M20 -150 C-60 -120 -120 -60 -190 -40", "none", 12, stroke="#8b5a2b")
              + "".join(ellipse(x, y, 34, 18, c, THIN, rotate=r) for x, y, c, r in
                        ((-30, -120, "#4caf50", -30), (-80, -80, "#66bb6a", 20), (-130, -62, "#4caf50", -25),
                         (-170, -30, "#66bb6a", 15), (-60, -150, "#66bb6a", 10), (-110, -100, "#4caf50", -40),
                         (-10, -100, "#66bb6a", -60))))
    d[1] = centred(260, 200, leaves, 0.92, 0.8)
    d[2] = centred(240, 130, scenery.bush(220, "#4caf50", berries="#ff8fab", seed=5), 0.5, 0.96)
    d[3] = centred(220, 110, scenery.rock(150, seed=2) + group(scenery.flower(16, "#ffe066", "#ff922b", THIN, 30), 70, 0), 0.45, 0.95)
    d[4] = centred(260, 150, scenery.bush(240, "#5cb83a", seed=8), 0.5, 0.96)
    stage = (ellipse(0, 8, 230, 56, "#d6336c", LINE) + ellipse(0, -2, 214, 46, "#f783ac", LINE)
             + ellipse(0, -6, 180, 34, "#fcc2d7", 0)
             + "".join(polygon(star_points(x, -4, 10, 4), "#fff3bf", 0) for x in (-150, -80, 0, 80, 150)))
    d[5] = centred(480, 130, stage, 0.5, 0.5)
    d[6] = centred(190, 140, scenery.bush(170, "#69c24a", seed=3), 0.5, 0.96)
    d[7] = centred(200, 220, scenery.pine(210, "#2f9e44"), 0.5, 0.98)
    d[8] = centred(200, 120, scenery.bush(180, "#51b93a", berries="#ffd43b", seed=9), 0.5, 0.96)
    d[9] = centred(240, 140, scenery.bush(220, "#4caf50", seed=12) + group(scenery.mushroom(50), 90, 0), 0.48, 0.96)
    d[10] = centred(200, 150, "".join(group(scenery.flower(18, c, "#ffd43b", THIN, 50 + 16 * (i % 2)), -60 + i * 40, 0)
                                      for i, c in enumerate(("#ff8fab", "#ffffff", "#b197fc", "#ffa94d"))), 0.5, 0.95)
    return {f"Dressup_BGObject{k}.png": v for k, v in d.items()}


def pictures():
    p = {
        "Dressup_Panel.png": centred(172, 636, panel()),
        "done.png": centred(160, 112, done_button()),
    }
    for i in range(3):
        p[f"Dressup_Button{i + 1}.png"] = centred(BUTTON, BUTTON, button(i))
        p[f"Dressup_Icon{i + 1}.png"] = centred(112, 112, icon(i))
    for k in range(1, 6):
        p[f"Dressup_CapThumb{k}.png"] = centred(THUMB, THUMB, thumb(cap_icon, k, BUTTON_COLOURS[0]))
        p[f"Dressup_GlassThumb{k}.png"] = centred(THUMB, THUMB, thumb(goggles_icon, k, BUTTON_COLOURS[1]))
        p[f"Dressup_BeltThumb{k}.png"] = centred(THUMB, THUMB, thumb(belt_icon, k, BUTTON_COLOURS[2]))
    p.update(_scenery())
    return p
