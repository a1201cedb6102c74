"""The result popup of the timed games: board, star slots, the three stars, win and loss titles, replay."""
from style import (OUTLINE, OUTLINE_WIDTH, PALETTE, Picture, gloss, group, icon_reload, lettering, path, polygon, rect,
                   round_button, shade, star, star_points)
from lettered import LETTERED
from lettering import fit_size

STAR = 70            # the star pictures, before the popup's 1.2 scale (the star back has the same scale)
STAR_CENTRE = (35, 37)  # of the star shape within its picture
TURNS = (-10, 0, 10)  # each star's tilt; its empty slot has the same
BACK_AT = (506, 461)  # where the popup puts the star back and the stars, in canvas points
STARS_AT = ((420, 454), (507, 464), (593, 453))
BACK_W, BACK_H, BACK_SCALE = 250, 100, 1.2
REPLAY = 94  # the size of the menu button ("Btn_Menu.png") beside it


def slot(at):
    """The centre on the star back of the slot under a star placed at `at`, so the star covers it exactly."""
    x = (at[0] - BACK_AT[0]) / BACK_SCALE + BACK_W / 2 + STAR_CENTRE[0] - STAR / 2
    y = BACK_H / 2 - (at[1] - BACK_AT[1]) / BACK_SCALE + STAR_CENTRE[1] - STAR / 2
    return x, y


def board(h=400):
    # Just taller than the star row and the buttons: the title ribbon sits on its top edge, nothing below the
    # buttons is left empty. The parents' screens use a taller one for their rows of text.
    w = 620
    body = rect(8, 14, w - 16, h - 22, shade(PALETTE["wood"], 0.8), 46, width=OUTLINE_WIDTH * 1.3)
    body += rect(8, 8, w - 16, h - 26, PALETTE["wood"], 46, width=OUTLINE_WIDTH * 1.3)
    body += rect(34, 44, w - 68, h - 84, PALETTE["cream"], 34)
    body += rect(52, 58, w - 104, 22, "#ffffff", 11, stroke=None, extra=' opacity="0.6"')
    for x, y in ((34, 34), (w - 34, 34), (34, h - 40), (w - 34, h - 40)):
        body += f'<circle cx="{x}" cy="{y}" r="9" fill="{shade(PALETTE["wood"], 0.6)}" stroke="{OUTLINE}" stroke-width="3"/>'
    return Picture(w, h, body)


def star_back():
    body = rect(8, 14, 234, 78, shade(PALETTE["cream"], 0.85), 39, width=OUTLINE_WIDTH * 0.8)
    for at, turn in zip(STARS_AT, TURNS):
        x, y = slot(at)
        # A little smaller than the star, so that a star in its slot hides the slot's outline.
        shape = polygon(star_points(x, y, 30, 15), "#d8cbb0", width=OUTLINE_WIDTH * 0.6)
        body += group(shape, f"rotate({turn} {x:.2f} {y:.2f})")
    return Picture(BACK_W, BACK_H, body)


def gold_star(turn):
    cx, cy = STAR_CENTRE
    return Picture(STAR, STAR, group(star(cx, cy, 32, PALETTE["sun"], width=OUTLINE_WIDTH * 0.8),
                                     f"rotate({turn} {cx} {cy})"))


def ribbon(text, colour):
    w, h = 500, 140
    tail = shade(colour, 0.7)
    body = path("M10 50 L90 50 L90 118 L10 118 L36 84 Z", tail) + path("M490 50 L410 50 L410 118 L490 118 L464 84 Z",
                                                                         tail)
    body += path("M60 30 Q250 6 440 30 L440 106 Q250 82 60 106 Z", colour, width=OUTLINE_WIDTH * 1.1)
    body += path("M76 40 Q250 18 424 40", "none", stroke="#ffffff", width=6, extra=' opacity="0.5"')
    body += lettering(text, fit_size(text, 360, 62), 250, 88, "#ffffff", width=9)
    return Picture(w, h, body)


def lettered_pictures(words):
    """The win and loss titles, with the words of one language."""
    return {
        "CopletePopup_Win.png": ribbon(words("CopletePopup_Win.png"), PALETTE["red"]),
        "CopletePopup_Loss.png": ribbon(words("CopletePopup_Loss.png"), PALETTE["blue"]),
    }


def pictures():
    return {
        "Complete_popup.png": board(),
        "Parents_Board.png": board(540),
        "CopletePopup_starBack.png": star_back(),
        "CopletePopup_Star1.png": gold_star(TURNS[0]),
        "CopletePopup_Star2.png": gold_star(TURNS[1]),
        "CopletePopup_Star3.png": gold_star(TURNS[2]),
        **lettered_pictures(lambda name: LETTERED[name]),
        "reload.png": Picture(REPLAY, REPLAY, round_button(REPLAY, PALETTE["green"], icon_reload())),
    }
