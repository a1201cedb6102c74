"""The desktop window's border: the meadow seen around the 4:3 picture when the window has another shape.

The window scales it to cover the whole window, centred, and shows its edges: trees and ferns on the left
and right for a wide window, sky above and flowers below for a tall one. The middle is hidden behind the
picture, so it is left plain.
"""
from scenery import bush, cloud, fern, flower, grass_tufts, hills, pine_tree, round_tree, sky, sun
from style import PALETTE, Picture, group, rect

W, H = 1600, 1200


def _side(mirror):
    """The trees and ferns standing along the left edge (mirrored for the right)."""
    body = pine_tree(60, 760, 520, "#3d9b57") + round_tree(200, 820, 560, apples=4, seed=3)
    body += pine_tree(90, 1010, 460) + round_tree(230, 1130, 420, crown="#3aa655", seed=5)
    body += bush(120, 1190, 220, 90, "#4cbb3a", berries=4, seed=7)
    body += fern(40, 1200, 14, 1.3) + fern(300, 1200, -18, 1.1)
    return group(body, f"translate({W} 0) scale(-1 1)") if mirror else body


def window_border():
    body = sky(W, H, "#4fc3ff", "#c9f0ff", "bordersky")
    body += sun(1380, 110, 70)
    for x, y, w in ((250, 90, 230), (720, 60, 260), (1120, 150, 200), (480, 200, 170)):
        body += cloud(x, y, w, w * 0.45)
    body += hills(W, 700, [60, 110, 70, 130, 80, 120, 60], "#9ad97a", 2)
    body += hills(W, 780, [40, 70, 50, 90, 40, 60, 50, 70], PALETTE["grass"], 3)
    body += rect(-10, 800, W + 20, 420, "#78d24f", 0, stroke=None)
    body += grass_tufts(W, 900, 50, 4) + grass_tufts(W, 1060, 46, 9) + grass_tufts(W, 1170, 40, 11)
    colours = (PALETTE["pink"], PALETTE["yellow"], PALETTE["purple"], PALETTE["red"], "#ffffff")
    for i in range(16):
        x = 380 + i * 57
        y = 1000 + (i % 3) * 55 + (i % 2) * 20
        body += flower(x, y, 15, colours[i % 5])
    body += _side(False) + _side(True)
    return Picture(W, H, body)


def pictures():
    return {"window_border.png": window_border()}
