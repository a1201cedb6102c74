"""The program's icon: a fox peeking over a fern on a rounded leaf-green tile.

The same drawing is the window icon (packaged as "fernhollow_icon.png") and, through tools/icons/, the
desktop icons in every hicolor size.
"""
from animals import face
from scenery import fern
from style import OUTLINE, PALETTE, Picture, group, path, rect

SIZE = 256


def icon():
    tile = rect(8, 8, SIZE - 16, SIZE - 16, "#fff", r=56, stroke=None)
    inside = rect(0, 0, SIZE, SIZE, PALETTE["sky"], stroke=None)
    inside += path("M0 172 Q128 124 256 172 L256 256 L0 256 Z", PALETTE["grass"], width=5)
    inside += group(face(10, 156), "translate(128 126)")
    inside += fern(40, 262, -16, 0.95) + fern(216, 262, 16, 0.95)
    body = f'<defs><clipPath id="tile">{tile}</clipPath></defs><g clip-path="url(#tile)">{inside}</g>'
    body += rect(8, 8, SIZE - 16, SIZE - 16, "none", r=56, stroke=OUTLINE, width=10)
    return Picture(SIZE, SIZE, body)


def pictures():
    return {"fernhollow_icon.png": icon()}
