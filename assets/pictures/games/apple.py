"""Apple-hit game: the orchard decorations, the hollow stump the objects are tossed from, the objects.

The stump front (at y 90) reaches up to y 268, just over the tossing point (547, 263), so an object
starts half hidden in the stump; the game ignores taps below y 300 anyway. Objects are 104 x 104.
"""
from games import art, scenery
from games.art import LINE, THIN, circle, ellipse, rect, path, polygon, group, darker, lighter, shine, star_points, blob
from games.eating import apple, bar_back, bar_front
from games.scenery import centred

OBJECT = 104
STUMP = (300, 360)


def bomb():
    return (circle(0, 8, 38, "#343a40", LINE) + rect(-14, -40, 28, 18, "#868e96", LINE, r=4)
            + path("M0 -40 Q8 -58 24 -56", "none", LINE, stroke="#8b5a2b")
            + polygon(star_points(28, -56, 14, 6, 8), "#ffd43b", THIN)
            + circle(28, -56, 5, "#ff922b", 0) + shine(-14, -6, 10, 16, 25, 0.4))


ICE_BODY, ICE_LIGHT, ICE_SHADE = "#99e9f2", "#e3fafc", "#66d9e8"


def icicles(spots):
    """Icicles hanging from y 0 at (x, length) spots, as on the ice cover."""
    return "".join(path(f"M{x - w} 0 L{x} {h} L{x + w} 0 Z", ICE_LIGHT, THIN) for x, h, w in spots)


def ice_block():
    """A frosty ice cube in the ice cover's colours, with icicles under its front face."""
    front = "M-34 -18 L22 -18 L22 34 L-34 34 Z"
    top = "M-34 -18 L-14 -38 L42 -38 L22 -18 Z"
    side = "M22 -18 L42 -38 L42 14 L22 34 Z"
    return (group(icicles(((-24, 14, 7), (-6, 20, 7), (12, 12, 6))), 0, 34)
            + path(side, ICE_SHADE, LINE) + path(top, ICE_LIGHT, LINE) + path(front, ICE_BODY, LINE)
            + path("M-26 -8 L-26 18 M-16 -10 L-16 2", "none", 6, stroke="#ffffff", opacity=0.8)
            + path("M30 -20 L30 2", "none", 4, stroke="#ffffff", opacity=0.6)
            + path("M-34 -18 Q-28 -8 -22 -18 Q-16 -6 -8 -18 Q-2 -10 6 -18 Q12 -6 22 -18", "#ffffff", THIN)
            + "".join(circle(x, y, r, "#e3fafc", 1.5) for x, y, r in ((-4, 22, 4), (10, 26, 2.5), (-20, 28, 2.5)))
            + polygon(star_points(8, 8, 10, 3, 4), "#ffffff", 0)
            + polygon(star_points(-30, -36, 8, 2.5, 4), "#ffffff", 0))


def stump_front():
    """A hollow stump whose rim is at y -178 (the picture's middle is at y 0)."""
    d = "M-120 -170 L-106 120 Q-110 170 -150 182 L150 182 Q110 170 106 120 L120 -170 Z"
    return (path(d, "#a0522d", LINE)
            + "".join(path(f"M{x} -150 Q{x + 6} 0 {x - 4} 150", "none", THIN, stroke="#7a3e1d") for x in (-70, -20, 40, 86))
            + ellipse(0, -174, 124, 26, "#deb887", LINE)
            + ellipse(0, -172, 96, 17, "#3b2417", 0)
            + path("M-120 -60 Q-150 -70 -160 -100 Q-130 -100 -118 -84", "#40c057", THIN)
            + ellipse(60, 40, 22, 30, "#7a3e1d", THIN))


def ice_cover():
    d = "M-132 -182 L-116 120 Q-120 172 -160 186 L160 186 Q120 172 116 120 L132 -182 Z"
    return (path(d, ICE_BODY, LINE, opacity=0.8) + ellipse(0, -180, 136, 30, ICE_LIGHT, LINE)
            + group(icicles(((-90, 60, 12), (-50, 40, 12), (-10, 70, 12), (30, 44, 12), (74, 64, 12))), 0, -150)
            + path("M-80 -60 L-60 40 M40 -40 L60 80", "none", 8, stroke="#ffffff", opacity=0.7)
            + "".join(polygon(star_points(x, y, 12, 4, 4), "#ffffff", 0) for x, y in ((-70, 100), (80, -20), (10, 140))))


def shadow():
    return ellipse(0, 0, 210, 44, "#2b1d14", 0, opacity=0.22)


def explosion():
    return (polygon(star_points(0, 0, 96, 50, 10), "#ff922b", LINE)
            + polygon(star_points(0, 0, 66, 36, 10, -72), "#ffd43b", THIN)
            + circle(0, 0, 26, "#fff3bf", 0)
            + "".join(circle(x, y, r, "#868e96", THIN) for x, y, r in ((-70, -70, 10), (76, -60, 8), (60, 74, 12))))


def timer_panel():
    """Narrow enough that the cage game's countdown and found counter, 146 units apart, do not overlap."""
    return (rect(-62, -34, 124, 68, "#1864ab", LINE, r=26) + rect(-52, -26, 104, 18, "#4dabf7", 0, r=9, opacity=0.5))


def _decorations():
    d = {}
    d[1] = centred(300, 360, scenery.tree(350, "#43a047", seed=21, apples="#ff4d4f"), 0.55, 0.98)
    d[2] = centred(260, 320, scenery.tree(300, "#4caf50", seed=22, apples="#ff4d4f"), 0.5, 0.98)
    d[3] = centred(220, 130, scenery.bush(200, "#5cb83a", berries="#ff4d4f", seed=23), 0.5, 0.96)
    crate = (rect(-70, -70, 140, 70, "#d9a066", LINE, r=6) + path("M-70 -35 L70 -35", "none", THIN)
             + "".join(group(apple(20, line=THIN), x, -78) for x in (-44, -4, 36))
             + group(apple(20, line=THIN), -22, -100) + group(apple(20, line=THIN), 16, -100)
             + rect(-70, -70, 140, 70, "none", LINE, r=6))
    d[4] = centred(170, 150, crate, 0.5, 0.96)
    d[5] = centred(180, 110, scenery.bush(160, "#69c24a", seed=24), 0.5, 0.96)
    d[6] = centred(320, 110, scenery.fence(300, 90), 0.5, 0.92)
    d[7] = centred(200, 130, "".join(group(scenery.flower(18, c, "#ffd43b", THIN, 50 + 18 * (i % 2)), -66 + i * 44, 0)
                                     for i, c in enumerate(("#ff8fab", "#ffe066", "#ffffff", "#b197fc"))), 0.5, 0.95)
    return {f"AppleCatch_BGObject{k}.png": v for k, v in d.items()}


def pictures():
    p = {
        "AppleCatch_Object1.png": centred(OBJECT, OBJECT, bomb(), 0.5, 0.54),
        "AppleCatch_Object2.png": centred(OBJECT, OBJECT, apple(42), 0.5, 0.55),
        "AppleCatch_Object3.png": centred(OBJECT, OBJECT, ice_block()),
        "AppleCatch_Top.png": centred(*STUMP, stump_front()),
        "AppleCatch_Ice.png": centred(336, 384, ice_cover()),
        "AppleCatch_shadow.png": centred(440, 100, shadow()),
        "AppleCatch_Timer_Panel.png": centred(136, 80, timer_panel()),
        "AppleCatch_Progress_back.png": centred(60, 388, bar_back("#ff4d4f")),
        "AppleCatch_Progress_Front.png": centred(60, 388, bar_front("#ff4d4f")),
        "explosion.png": centred(212, 212, explosion()),
    }
    p.update(_decorations())
    return p
