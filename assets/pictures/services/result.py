"""The result popup of the timed games: board, star slots, the three stars, win and loss titles, replay."""
from style import (OUTLINE, OUTLINE_WIDTH, PALETTE, Picture, gloss, group, icon_reload, lettering, path, polygon, rect,
                   round_button, shade, star, star_points)

STAR = 70            # the stars and their slots, before the popup's 1.2 scale
SLOTS = [(53.3, 55.8), (125.8, 47.5), (197.5, 56.7)]  # where the stars land on the 250 x 100 star back


def board():
    w, h = 620, 540
    body = rect(8, 14, w - 16, h - 22, shade(PALETTE["wood"], 0.8), 46, width=OUTLINE_WIDTH * 1.3)
    body += rect(8, 8, w - 16, h - 26, PALETTE["wood"], 46, width=OUTLINE_WIDTH * 1.3)
    body += rect(34, 96, w - 68, h - 140, PALETTE["cream"], 34)
    body += rect(52, 110, w - 104, 22, "#ffffff", 11, stroke=None, extra=' opacity="0.6"')
    for x, y in ((34, 34), (w - 34, 34), (34, h - 40), (w - 34, h - 40)):
        body += f'<circle cx="{x}" cy="{y}" r="9" fill="{shade(PALETTE["wood"], 0.6)}" stroke="{OUTLINE}" stroke-width="3"/>'
    return Picture(w, h, body)


def star_back():
    body = rect(8, 14, 234, 78, shade(PALETTE["cream"], 0.85), 39, width=OUTLINE_WIDTH * 0.8)
    for x, y in SLOTS:
        body += polygon(star_points(x, y, STAR / 2 - 1, STAR / 4), "#d8cbb0", width=OUTLINE_WIDTH * 0.6)
    return Picture(250, 100, body)


def gold_star(turn):
    return Picture(STAR, STAR, group(star(35, 37, 32, PALETTE["sun"], width=OUTLINE_WIDTH * 0.8),
                                     f"rotate({turn} 35 36)"))


def ribbon(text, colour):
    w, h = 500, 140
    tail = shade(colour, 0.7)
    body = path("M10 50 L90 50 L90 118 L10 118 L36 84 Z", tail) + path("M490 50 L410 50 L410 118 L490 118 L464 84 Z",
                                                                         tail)
    body += path("M60 30 Q250 6 440 30 L440 106 Q250 82 60 106 Z", colour, width=OUTLINE_WIDTH * 1.1)
    body += path("M76 40 Q250 18 424 40", "none", stroke="#ffffff", width=6, extra=' opacity="0.5"')
    body += lettering(text, 62, 250, 88, "#ffffff", width=9)
    return Picture(w, h, body)


def pictures():
    return {
        "Complete_popup.png": board(),
        "CopletePopup_starBack.png": star_back(),
        "CopletePopup_Star1.png": gold_star(-10),
        "CopletePopup_Star2.png": gold_star(0),
        "CopletePopup_Star3.png": gold_star(10),
        "CopletePopup_Win.png": ribbon("Well Done!", PALETTE["red"]),
        "CopletePopup_Loss.png": ribbon("Try Again!", PALETTE["blue"]),
        "reload.png": Picture(120, 120, round_button(120, PALETTE["green"], icon_reload())),
    }
