"""The title screen: sky, forest meadow, title board, cloud, grass, trees and the four buttons."""
from scenery import blob, bush, cloud, flower, grass_tufts, hills, pine_tree, round_tree, sky
from style import (OUTLINE, OUTLINE_WIDTH, PALETTE, Picture, circle, ellipse, group, icon_games, icon_play,
                   icon_speaker, lettering, path, rect, round_button, shade, star)


def main_sky():
    w, h = 1024, 440
    body = sky(w, h, "#4fc3ff", "#bdeeff", "mainsky")
    for i in range(7):
        body += circle(120 + i * 140, 60 + (i % 3) * 40, 3, "#ffffff", stroke=None, extra=' opacity="0.7"')
    return Picture(w, h, body)


def main_bg():
    w, h = 1024, 502
    body = hills(w, 150, [70, 120, 80, 130, 90, 110, 75], "#9ad97a", 2)
    for x, y, size in ((40, 150, 170), (130, 140, 200), (300, 130, 150), (720, 140, 160), (880, 135, 210),
                       (980, 150, 170), (560, 128, 140)):
        body += pine_tree(x, y, size, "#3d9b57")
    body += hills(w, 190, [40, 70, 50, 80, 40, 60, 50, 70], PALETTE["grass"], 3)
    body += rect(-10, 200, w + 20, 310, "#78d24f", 0, stroke=None)
    body += path("M-10 205 C200 180 400 230 620 200 S900 190 1040 210", "none", stroke=shade(PALETTE["grass"], 0.8),
                 width=OUTLINE_WIDTH)
    body += grass_tufts(w, 290, 40, 7) + grass_tufts(w, 420, 30, 8)
    colours = (PALETTE["pink"], PALETTE["yellow"], PALETTE["purple"], PALETTE["red"], "#ffffff")
    for i, (x, y) in enumerate(((80, 440), (210, 470), (420, 455), (620, 470), (800, 445), (950, 470),
                                (520, 300), (300, 330), (860, 320), (150, 300))):
        body += flower(x, y, 13, colours[i % 5])
    body += bush(470, 238, 120, 60, "#4cbb3a", berries=3, seed=1) + bush(930, 245, 140, 64, "#4cbb3a", 4, 2)
    return Picture(w, h, body)


def main_title():
    """The title sign on two posts. The tiger stands behind it (its feet at y 222, its neck at y 112 of
    this picture) and rests its chin on the sign's top edge; the space above the sign is left clear for
    its head, which stays below the top of the screen while the sign hops."""
    w, h = 600, 390
    top, bottom = 110, 262  # the board
    body = ""
    for x in (120, 480):
        body += rect(x - 15, bottom - 20, 30, h - bottom + 16, shade(PALETTE["wood"], 0.85), 6)
        body += path(f"M{x - 30} {h - 2} Q{x - 22} {h - 26} {x - 12} {h - 4} Q{x} {h - 34} {x + 10} {h - 4} "
                     f"Q{x + 22} {h - 24} {x + 30} {h - 2} Z", "#4cbb3a", width=OUTLINE_WIDTH * 0.7)
    for x, y, r, c in ((70, 120, 46, "#4cbb3a"), (540, 126, 44, "#4cbb3a"), (110, 96, 34, "#2f9e44"),
                       (500, 98, 32, "#2f9e44")):
        body += blob([(x, y, r), (x + 26, y + 20, r * 0.8), (x - 24, y + 24, r * 0.7)], c)
    board = (f"M40 {top + 40} Q40 {top + 2} 80 {top} L520 {top} Q560 {top + 2} 560 {top + 40} L560 {bottom - 34} "
             f"Q560 {bottom} 520 {bottom} L80 {bottom} Q40 {bottom} 40 {bottom - 34} Z")
    body += path(board, PALETTE["wood"])
    grain = " ".join(f"M62 {y} L538 {y}" for y in (top + 32, top + 72, top + 112))
    body += path(grain, "none", stroke=shade(PALETTE["wood"], 0.82), width=OUTLINE_WIDTH * 0.6)
    for x in (70, 530):
        body += circle(x, top + 18, 7, shade(PALETTE["wood"], 0.7), width=OUTLINE_WIDTH * 0.5)
    body += lettering("Fernhollow", 104, 306, top + 118, OUTLINE, width=16)
    body += lettering("Fernhollow", 104, 300, top + 112, PALETTE["sun"], width=14)
    for x, y, c in ((36, bottom - 16, PALETTE["pink"]), (566, bottom - 16, PALETTE["yellow"]),
                    (230, top - 4, PALETTE["red"])):
        body += flower(x, y, 14, c, stem=False)
    return Picture(w, h, body)


def main_cloud():
    return Picture(300, 140, cloud(150, 76, 250, 100))


def main_grass():
    w, h = 260, 220
    body = ""
    for i, (x, lean, tall, c) in enumerate(((40, -30, 150, "#2f9e44"), (90, -10, 200, "#3fb54c"),
                                            (130, 20, 170, "#2f9e44"), (170, 40, 190, "#4cbb3a"),
                                            (210, 60, 140, "#3fb54c"), (70, -50, 120, "#4cbb3a"))):
        body += path(f"M{x - 16} {h - 4} Q{x + lean * 0.2:.0f} {h - tall * 0.6:.0f} {x + lean} {h - tall} "
                     f"Q{x + lean * 0.4 + 14:.0f} {h - tall * 0.5:.0f} {x + 16} {h - 4} Z", c)
    body += bush(130, h - 4, 220, 80, "#4cbb3a", berries=4, seed=5)
    return Picture(w, h, body)


def main_wood():
    w, h = 300, 440
    return Picture(w, h, round_tree(150, h - 8, 420, crown="#3fae49", apples=5, seed=9))


def speaker(on):
    return Picture(120, 120, round_button(120, PALETTE["orange"] if on else PALETTE["grey"], icon_speaker(on)))


def pictures():
    return {
        "Main_sky.png": main_sky(),
        "Main_BG.png": main_bg(),
        "Main_title.png": main_title(),
        "Main_Cloud.png": main_cloud(),
        "Main_Grass.png": main_grass(),
        "Main_Wood.png": main_wood(),
        "Main_play_button.png": Picture(200, 200, round_button(200, PALETTE["green"], icon_play())),
        "Main_Speaker_ON.png": speaker(True),
        "Main_Speaker_Off.png": speaker(False),
        "Main_rating_button.png": Picture(120, 120, round_button(120, PALETTE["pink"], star(50, 54, 44))),
        "Main_moregame_button.png": Picture(120, 120, round_button(120, PALETTE["purple"], icon_games())),
    }
