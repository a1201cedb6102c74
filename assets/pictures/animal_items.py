"""Things drawn on the animals: injuries and their treatment, bath foam and drops, dress-up items.

All functions return SVG in body units (see animals.py), drawn around their pivot at (0, 0), y down:
    thorn()              pivot where the thorn sticks in the skin; the spike points up and left
    dirt(k)              k = 0..3, a mud spot
    bruise()             a purple bruise, about 120 x 100
    cut()                a red scratch, about 90 x 40
    ointment()           a dab of white cream on a cut
    bandage(d)           d = 1..8, a sticking plaster, about 130 x 50 (design 1 plain, 2..8 patterned)
    hint_arrow()         a bouncing hint arrow; the tip (pivot) points down at the spot to treat
    foam(k), suds(k)     k = 0..3, shampoo foam (about 100 wide) and sponge suds (about 80 wide)
    dust(k)              k = 0..3, a mud splat on the bathing animal, within 88 x 64
    water_drop()         a water drop, about 34 x 46
    cap(k, width)        k = 1..5, pivot at the middle of the brim; width = head width (animals.head_width)
    goggles(k, gap)      k = 1..5, pivot at the bridge; gap = distance between the eye centres
    belt(k, width)       k = 1..5, pivot at the buckle; width = the torso width (about 290)
`line` is the outline width in the units drawn (default 6).
"""
import math

from games import art
from games.art import circle, ellipse, rect, path, polygon, group, darker, lighter, shine, star_points

CAP_NAMES = {1: "red cap", 2: "blue beanie", 3: "party hat", 4: "straw hat", 5: "crown"}
GOGGLE_NAMES = {1: "round glasses", 2: "star glasses", 3: "heart glasses", 4: "swim goggles", 5: "square glasses"}
BELT_NAMES = {1: "leather belt", 2: "star belt", 3: "heart belt", 4: "rainbow sash", 5: "flower belt"}


def pictures():
    return {}


def thorn(line=6):
    return (path("M-12 4 Q-30 -30 -52 -58 Q-18 -44 12 -6 Z", "#6b8e23", line)
            + path("M-20 -16 Q-34 -36 -46 -50", "none", line / 2, stroke="#a9c46a"))


def dirt(k=0, line=6):
    r = 34 + 4 * (k % 2)
    return (path(art.blob(0, 0, r, r * 0.8, 7 + k, 0.16, 20 * k), "#8a5a2b", line * 0.6)
            + circle(-r * 0.4, -r * 0.2, r * 0.22, "#a8763f", 0) + circle(r * 0.35, r * 0.25, r * 0.15, "#6e4420", 0)
            + circle(r * 1.15, -r * 0.6, 6, "#8a5a2b", 0) + circle(-r * 1.1, r * 0.5, 5, "#8a5a2b", 0))


def bruise(line=6):
    return (ellipse(0, 0, 62, 50, "#b58ad6", 0, opacity=0.75)
            + ellipse(4, 2, 44, 34, "#8f5fc0", 0, opacity=0.85)
            + ellipse(8, 4, 22, 16, "#6f3fa0", 0, opacity=0.8)
            + path("M-30 -6 Q-8 -20 14 -12", "none", line / 2, stroke="#e8d5f7"))


def cut(line=6):
    return (ellipse(0, 0, 50, 22, "#ffb3b3", 0, opacity=0.85)
            + path("M-38 6 L-22 -6 L-10 4 L4 -8 L18 2 L34 -8", "none", line * 1.4, stroke="#d62839")
            + path("M-38 6 L-22 -6 L-10 4 L4 -8 L18 2 L34 -8", "none", line * 0.5, stroke="#ff7b8a"))


def ointment(line=6):
    return (path(art.blob(0, 0, 40, 24, 6, 0.14), "#f4fffb", line * 0.6)
            + path("M-18 -2 Q0 -14 18 -2", "none", line / 2, stroke="#9fe3cf")
            + circle(-14, -8, 5, "#ffffff", 0))


BANDAGE = {
    1: ("#f3c89a", None), 2: ("#ff9fc0", "heart"), 3: ("#8fd0ff", "star"), 4: ("#9be38f", "dot"),
    5: ("#ffe066", "stripe"), 6: ("#c7a6ff", "dot"), 7: ("#ffb066", "smile"), 8: ("#ffffff", "rainbow"),
}


def _mini(kind, x, y, line):
    if kind == "heart":
        return path(f"M{x} {y + 7} C{x - 14} {y - 2} {x - 8} {y - 12} {x} {y - 5} C{x + 8} {y - 12} {x + 14} {y - 2} "
                    f"{x} {y + 7} Z", "#ff4f7e", 0)
    if kind == "star":
        return polygon(star_points(x, y, 9, 4), "#ffe066", 0)
    if kind == "dot":
        return circle(x, y, 5, "#ffffff", 0)
    if kind == "smile":
        return circle(x, y, 8, "#ffe066", 0) + path(f"M{x - 4} {y + 1} Q{x} {y + 5} {x + 4} {y + 1}", "none", 1.5)
    return ""


def bandage(d=1, line=6):
    base, kind = BANDAGE[d]
    w, h = 130, 48
    body = rect(-w / 2, -h / 2, w, h, base, line, r=h / 2)
    if kind == "stripe":
        body += "".join(rect(x, -h / 2 + 4, 8, h - 8, "#ffa94d", 0) for x in (-52, -40, 32, 44))
    elif kind == "rainbow":
        for i, c in enumerate(("#ff5a5f", "#ff922b", "#ffe066", "#51cf66", "#339af0")):
            body += rect(-w / 2 + 10, -h / 2 + 6 + i * 7.5, w - 20, 7.5, c, 0, opacity=0.85)
        body += rect(-w / 2, -h / 2, w, h, "none", line, r=h / 2)
    elif kind:
        body += "".join(_mini(kind, x, y, line) for x, y in ((-46, -6), (-38, 10), (40, 8), (48, -8)))
    body += rect(-26, -h / 2 + 6, 52, h - 12, lighter(base, 0.55), line / 2, r=6)
    body += "".join(circle(x, y, 2.4, darker(base, 0.25), 0) for x in (-16, -4, 8, 20) for y in (-8, 4))
    return body


def hint_arrow(line=6):
    return (path("M0 0 L-40 -44 L-16 -44 L-16 -92 L16 -92 L16 -44 L40 -44 Z", "#ff5a5f", line)
            + path("M-8 -84 L-8 -50", "none", line / 2, stroke="#ffb3b3"))


def _bubbles(specs, fill, line):
    out = ""
    for x, y, r in specs:
        out += circle(x, y, r, fill, line * 0.6) + circle(x - r * 0.35, y - r * 0.35, r * 0.25, "#ffffff", 0)
    return out


FOAM = [
    [(-30, 6, 26), (0, -10, 32), (32, 4, 26), (-8, 20, 22), (18, 22, 18)],
    [(-34, 0, 22), (-6, -12, 28), (24, -4, 26), (44, 14, 16), (4, 16, 22)],
    [(-22, -8, 28), (14, -14, 24), (30, 12, 22), (-4, 16, 24), (-40, 16, 14)],
    [(-28, 10, 20), (-4, -6, 30), (28, -2, 24), (12, 22, 18), (-30, -16, 14)],
]


def foam(k=0, line=6):
    return _bubbles(FOAM[k % 4], "#ffffff", line)


def suds(k=0, line=6):
    return _bubbles([(x * 0.8, y * 0.8, r * 0.8) for x, y, r in FOAM[(k + 2) % 4]], "#e3f4ff", line)


def dust(k=0, line=6):
    """An opaque mud splat with a dark outline, readable on light and dark fur alike; inside 88 x 64."""
    body = path(art.blob(0, 0, 34, 23, 6 + k % 3, 0.2, 25 * k), "#5b3a1e", line * 0.7, stroke="#24160b")
    body += path(art.blob(-4 + 3 * (k % 2), 2, 18, 11, 5, 0.2, 40 * k), "#3e2612", 0)
    body += "".join(circle(x, y, r, "#5b3a1e", line * 0.5, stroke="#24160b")
                    for x, y, r in ((38 - 6 * (k % 2), -20, 5), (-38, 18 - 4 * k, 4), (20, 25, 3.5)))
    body += "".join(circle(x, y, r, "#9c7448", 0) for x, y, r in ((-12, -10, 4), (10, -12, 3), (16, 6, 2.5)))
    return body


def water_drop(line=6):
    return (path("M0 -24 C12 -8 18 2 18 10 C18 22 9 28 0 28 C-9 28 -18 22 -18 10 C-18 2 -12 -8 0 -24 Z",
                 "#74c0fc", line * 0.6)
            + ellipse(-6, 8, 4, 7, "#ffffff", 0, opacity=0.8))


# ---------------------------------------------------------------------------------------------------
# Dress-up items

def cap(k, width=350, line=6):
    s = width / 350
    if k == 1:
        body = (path("M-150 0 C-150 -130 150 -130 150 0 Z", "#ff4d4f", line)
                + path("M40 -6 C110 -20 200 -10 230 10 C180 24 100 18 40 10 Z", "#d9363e", line)
                + circle(0, -98, 14, "#ffd43b", line / 2)
                + path("M-40 -104 Q0 -60 0 0 M40 -104 Q0 -60 0 0", "none", line / 2)
                + shine(-80, -70, 30, 14))
    elif k == 2:
        body = (path("M-150 0 C-160 -150 160 -150 150 0 Z", "#339af0", line)
                + "".join(path(f"M{x} -10 Q{x * 0.9} -80 {x * 0.6} -118", "none", line / 2, stroke="#1c7ed6")
                          for x in (-100, -50, 0, 50, 100))
                + rect(-160, -30, 320, 44, "#74c0fc", line, r=20)
                + path(art.blob(0, -142, 34, 30, 9, 0.16), "#ffffff", line))
    elif k == 3:
        body = (path("M-110 0 L0 -190 L110 0 Z", "#b197fc", line)
                + path("M-68 -70 L-36 -126 L36 -126 L68 -70 Z", "#ffd43b", 0, opacity=0.9)
                + path("M-110 0 L0 -190 L110 0 Z", "none", line)
                + "".join(circle(x, y, 9, c, 0) for x, y, c in ((-40, -30, "#ff5a5f"), (30, -36, "#51cf66"),
                                                                  (-4, -100, "#ff5a5f"), (10, -150, "#339af0")))
                + path(art.blob(0, -196, 26, 24, 8, 0.18), "#ff5a5f", line)
                + ellipse(0, 0, 120, 16, "#ffe066", line))
    elif k == 4:
        body = (ellipse(0, -6, 230, 44, "#f2c46d", line)
                + path("M-120 -10 C-120 -150 120 -150 120 -10 Z", "#f7d488", line)
                + path("M-122 -30 C-60 -44 60 -44 122 -30 L120 -62 C60 -76 -60 -76 -120 -62 Z", "#ff6b6b", line / 2)
                + path(art.blob(112, -44, 26, 20, 6, 0.2), "#ffd43b", line / 2)
                + "".join(path(f"M{x} -90 L{x + 14} -20", "none", line / 3, stroke="#d9a441") for x in (-80, -40, 0, 40)))
    else:
        pts = [(-130, 0), (-140, -130), (-70, -60), (0, -160), (70, -60), (140, -130), (130, 0)]
        body = (polygon(pts, "#ffd43b", line)
                + rect(-134, -34, 268, 34, "#fab005", line, r=8)
                + "".join(circle(x, -17, 11, c, line / 2) for x, c in ((-80, "#ff5a5f"), (0, "#339af0"), (80, "#51cf66")))
                + circle(-140, -136, 12, "#ff8fab", line / 2) + circle(0, -166, 14, "#ff5a5f", line / 2)
                + circle(140, -136, 12, "#ff8fab", line / 2) + shine(-70, -70, 22, 10))
    return group(body, scale=s)


def goggles(k, gap=128, line=6):
    r = gap * 0.36
    h = gap / 2
    if k == 1:
        lens = lambda x: circle(x, 0, r, "#bfe6ff", line * 1.4, stroke="#e03131") + shine(x - r * 0.3, -r * 0.3, r * 0.3, r * 0.15)
        bridge = path(f"M{-h + r} -4 Q0 -22 {h - r} -4", "none", line * 1.2, stroke="#e03131")
    elif k == 2:
        lens = lambda x: polygon(star_points(x, 0, r * 1.25, r * 0.6), "#7048e8", line) + circle(x - r * 0.3, -r * 0.3, r * 0.15, "#ffffff", 0)
        bridge = path(f"M{-h + r * 0.6} -6 Q0 -20 {h - r * 0.6} -6", "none", line * 1.2)
    elif k == 3:
        def lens(x):
            d = (f"M{x} {r} C{x - r * 1.6} {-r * 0.1} {x - r * 0.9} {-r * 1.3} {x} {-r * 0.45} "
                 f"C{x + r * 0.9} {-r * 1.3} {x + r * 1.6} {-r * 0.1} {x} {r} Z")
            return path(d, "#ff8fab", line) + circle(x - r * 0.4, -r * 0.4, r * 0.16, "#ffffff", 0)
        bridge = path(f"M{-h + r * 0.8} -8 Q0 -22 {h - r * 0.8} -8", "none", line * 1.2)
    elif k == 4:
        lens = lambda x: ellipse(x, 0, r * 1.1, r * 0.85, "#66d9e8", line * 1.6, stroke="#1971c2") + shine(x - r * 0.4, -r * 0.3, r * 0.35, r * 0.15)
        bridge = (rect(-h - r * 1.7, -10, 2 * h + r * 3.4, 20, "#1971c2", line / 2, r=10)
                  + rect(-h + r, -8, 2 * h - 2 * r, 16, "#1c7ed6", 0))
    else:
        lens = lambda x: rect(x - r * 1.05, -r * 0.8, r * 2.1, r * 1.6, "#d3f9d8", line * 1.3, r=10, stroke="#2b8a3e") + shine(x - r * 0.4, -r * 0.3, r * 0.35, r * 0.14)
        bridge = path(f"M{-h + r} -6 L{h - r} -6", "none", line * 1.2, stroke="#2b8a3e")
    if k == 4:
        return bridge + lens(-h) + lens(h)
    return bridge + lens(-h) + lens(h)


def belt(k, width=290, line=6):
    w = width / 2
    band = f"M{-w} -22 Q0 4 {w} -22 L{w} 22 Q0 48 {-w} 22 Z"
    colours = {1: "#8b5a2b", 2: "#e03131", 3: "#1c7ed6", 5: "#2f9e44"}
    if k == 4:
        body = ""
        for i, c in enumerate(("#ff5a5f", "#ff922b", "#ffe066", "#51cf66", "#339af0")):
            y0 = -22 + i * 8.8
            body += path(f"M{-w} {y0} Q0 {y0 + 26} {w} {y0} L{w} {y0 + 8.8} Q0 {y0 + 34.8} {-w} {y0 + 8.8} Z", c, 0)
        body += path(band, "none", line) + path(art.blob(0, 12, 34, 28, 8, 0.2), "#ff8fab", line)
        body += circle(0, 12, 10, "#ffe066", line / 2)
        return body
    body = path(band, colours[k], line)
    body += "".join(circle(x, 12 + (x / w) ** 2 * -20, 4, darker(colours[k], 0.3), 0) for x in (-w * 0.7, -w * 0.5, w * 0.5, w * 0.7))
    if k == 1:
        body += rect(-34, -14, 68, 52, "#ffd43b", line, r=8) + rect(-18, 0, 36, 24, colours[1], line / 2, r=4)
    elif k == 2:
        body += polygon(star_points(0, 12, 40, 18), "#ffd43b", line)
    elif k == 3:
        body += path("M0 46 C-50 16 -34 -24 0 -4 C34 -24 50 16 0 46 Z", "#ff4f7e", line)
    else:
        body += "".join(ellipse(math.cos(a) * 20, 12 + math.sin(a) * 20, 16, 16, "#ffffff", line / 2)
                        for a in [i * math.pi * 2 / 5 for i in range(5)])
        body += circle(0, 12, 13, "#ffd43b", line / 2)
    return body
