"""The game panel: settings fan buttons, the dimming background, the exit popup and the instruction panel."""
from style import (OUTLINE, OUTLINE_WIDTH, PALETTE, Picture, gloss, group, icon_check, icon_cross, icon_gear,
                   icon_games, icon_house, icon_speaker, lettering, path, pill_button, rect, round_button, shade)
from lettered import LETTERED
from lettering import fit_size

PANEL_BUTTON = 94  # the fan's buttons sit 97 units apart in the tightest layout


def panel_button(colour, icon):
    return Picture(PANEL_BUTTON, PANEL_BUTTON, round_button(PANEL_BUTTON, colour, icon))


# The popups' dimming background, centred on (512, 384) of a game panel, must cover the whole canvas at
# scale 1 in every game frame: the panel shifted 50 to the right inside a layer squeezed to 0.85 of its
# width needs x -141..1115; a layer shrunk to 0.85 of its height above the tallest banner (15 % of the
# screen) needs y -136..768.
DIMMING_W, DIMMING_H = 1320, 1048


def dimming():
    w, h = DIMMING_W, DIMMING_H
    return Picture(w, h, f'<rect x="0" y="0" width="{w}" height="{h}" fill="#1b1230" opacity="0.55"/>')


# The exit popup's three buttons stand 160 units apart in a column whose foot rests on the right end of the
# question's plate: each button's picture is a tile of one wooden board, and the tiles join without a seam.
TILE_W, TILE_H = 300, 160


def board_tile(colour, icon, top=False, bottom=False):
    w, h, ow = TILE_W, TILE_H, OUTLINE_WIDTH
    reach = 60  # past the picture's edge where the board goes on into the next tile, so no outline shows there
    y0, y1 = (ow if top else -reach), (h - ow if bottom else h + reach)
    body = rect(ow, y0, w - 2 * ow, y1 - y0, PALETTE["wood"], 40, width=ow * 1.2)
    body += rect(ow + 14, y0 + 14, w - 2 * ow - 28, y1 - y0 - 28, shade(PALETTE["wood"], 0.86), 30, stroke=None)
    body += group(pill_button(240, 128, colour, icon), f"translate(30 {16 if top else 14})")
    return Picture(w, h, body)


def exit_question(words=LETTERED["Up_TextExitPopup.png"]):
    # Shown at 0.7 about (512, 100): the plate runs from x 62 to 962, under the buttons' column, whose foot
    # it overlaps, so that plate and buttons make one board.
    w, h = 1286, 190
    body = rect(6, 10, w - 12, h - 20, PALETTE["wood"], 44, width=OUTLINE_WIDTH * 1.2)
    body += rect(20, 22, w - 40, h - 44, PALETTE["cream"], 32, stroke=None)
    body += rect(34, 28, w - 68, 20, "#ffffff", 10, stroke=None, extra=' opacity="0.6"')
    body += lettering(words, fit_size(words, 700, 76), w / 2, 124, PALETTE["orange"], width=10)
    return Picture(w, h, body)


def intro_panel():
    """A speech bubble whose tail points down to the talking character on the left.

    Deep blue, so that the instruction, drawn in the label's default white, reads clearly on it.
    """
    w, h = 860, 200
    d = ("M70 14 L790 14 Q846 14 846 70 L846 130 Q846 186 790 186 L150 186 L60 198 L92 172 "
         "Q14 160 14 100 L14 70 Q14 14 70 14 Z")
    bubble = "#3b5bdb"
    body = path(d, bubble, width=OUTLINE_WIDTH * 1.2)
    body += path("M70 30 L780 30", "none", stroke="#ffffff", width=12, extra=' opacity="0.45"')
    body += rect(40, 44, w - 80, h - 82, shade(bubble, 0.88), 30, stroke=None)
    return Picture(w, h, body)


def lettered_pictures(words):
    """The pictures that carry words, with the words of one language."""
    return {"Up_TextExitPopup.png": exit_question(words("Up_TextExitPopup.png"))}


def pictures():
    return {
        "Btn_setting.png": panel_button(PALETTE["yellow"], icon_gear()),
        "Btn_share.png": panel_button(PALETTE["purple"], icon_games()),
        "Btn_Menu.png": panel_button(PALETTE["blue"], icon_house()),
        "Btn_sound_on.png": panel_button(PALETTE["orange"], icon_speaker(True)),
        "Btn_sound_off.png": panel_button(PALETTE["grey"], icon_speaker(False)),
        "Transfer_Bg.png": dimming(),
        "UP_ExitYes.png": board_tile(PALETTE["green"], icon_check(), top=True),
        "UP_ExitNo.png": board_tile(PALETTE["red"], icon_cross()),
        "UP_MoreGamesButon.png": board_tile(PALETTE["purple"], icon_games(), bottom=True),
        "Up_TextExitPopup.png": exit_question(),
        "Intro_Panel.png": intro_panel(),
    }
