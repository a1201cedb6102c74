"""Hint indicators (hand, ring, arrow) and the textures of the particle definitions."""
from style import (OUTLINE, OUTLINE_WIDTH, PALETTE, Picture, circle, ellipse, group, icon_hand, path, polygon,
                   star_points)


def ring():
    w = 140
    body = circle(70, 70, 60, "none", width=OUTLINE_WIDTH * 3.2)
    body += circle(70, 70, 60, "none", stroke=PALETTE["yellow"], width=OUTLINE_WIDTH * 2)
    body += circle(70, 70, 60, "none", stroke="#ffffff", width=3, extra=' stroke-dasharray="14 22" opacity="0.9"')
    return Picture(w, w, body)


def arrow():
    """Points down: its tip is the bottom centre of the picture."""
    w, h = 90, 120
    d = "M30 6 L60 6 Q64 6 64 10 L64 58 L84 58 Q88 60 85 64 L48 114 Q45 117 42 114 L5 64 Q2 60 6 58 L26 58 L26 10 Q26 6 30 6 Z"
    body = path(d, PALETTE["red"], width=OUTLINE_WIDTH)
    body += path("M34 16 L34 60", "none", stroke="#ffffff", width=6, extra=' opacity="0.6"')
    return Picture(w, h, body)


def soft_dot():
    body = ('<defs><radialGradient id="dot"><stop offset="0" stop-color="#ffffff" stop-opacity="1"/>'
            '<stop offset="0.45" stop-color="#ffffff" stop-opacity="0.7"/>'
            '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient></defs>'
            '<circle cx="32" cy="32" r="32" fill="url(#dot)"/>')
    return Picture(64, 64, body)


def sparkle_star():
    """A white star with a soft glow; particle colours tint it."""
    body = ('<defs><radialGradient id="glow"><stop offset="0" stop-color="#ffffff" stop-opacity="0.8"/>'
            '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient></defs>'
            '<circle cx="32" cy="32" r="32" fill="url(#glow)"/>')
    body += polygon(star_points(32, 33, 26, 11), "#ffffff", stroke=None)
    return Picture(64, 64, body)


def drop():
    body = path("M20 2 Q38 28 36 40 Q34 54 20 54 Q6 54 4 40 Q2 28 20 2 Z", "#ffffff", stroke=None, extra=' opacity="0.95"')
    body += ellipse(14, 38, 4, 7, "#ffffff", stroke=None)
    return Picture(40, 56, body)


def bubble():
    body = circle(32, 32, 27, "#ffffff", stroke="#ffffff", width=4, extra=' fill-opacity="0.25"')
    body += ellipse(22, 21, 8, 5, "#ffffff", stroke=None, extra=' transform="rotate(-35 22 21)"')
    return Picture(64, 64, body)


def pictures():
    return {
        "Hand_Indication.png": Picture(100, 130, icon_hand()),
        "Round_indication.png": ring(),
        "arrow.png": arrow(),
        "Particle_Dot.png": soft_dot(),
        "Particle_Star.png": sparkle_star(),
        "Particle_Drop.png": drop(),
        "Particle_Bubble.png": bubble(),
    }
