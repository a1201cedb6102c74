"""Outdoor scenery shared by the mini-game pictures: skies, grounds, trees, bushes, rocks, flowers, water.

Each element function draws around (0, 0) (its middle, or its foot where noted) in design units, y down.
`centred(w, h, body)` turns such a drawing into a Picture of w x h with the drawing in the middle.
"""
import math
import random

from style import Picture
from games import art
from games.art import (LINE, THIN, circle, ellipse, rect, path, polygon, group, blob, darker, lighter, shine,
                       linear, mix, star_points)

W, H = 1024, 768
SKY_TOP, SKY_BOTTOM = "#5ec8ff", "#c9f0ff"
GRASS, GRASS_DARK, GRASS_LIGHT = "#7ed957", "#5cb83a", "#a8eb7f"


def pictures():
    return {}


def centred(w, h, body, x=0.5, y=0.5):
    """A Picture of w x h whose drawing origin sits at (x * w, y * h)."""
    return Picture(int(w), int(h), group(body, w * x, h * y))


def canvas(body, w=W, h=H):
    return Picture(w, h, body)


def sky(w=W, h=H, top=SKY_TOP, bottom=SKY_BOTTOM, sun=(560, 80), sun_r=62):
    gid = art.uid("sky")
    body = linear(gid, [(0, top), (1, bottom)]) + f'<rect width="{w}" height="{h}" fill="url(#{gid})"/>'
    if sun:
        sx, sy = sun
        k = sun_r / 62
        body += circle(sx, sy, 95 * k, "#fff3b0", 0, opacity=0.45) + circle(sx, sy, sun_r, "#ffe066", LINE)
        body += shine(sx - 20 * k, sy - 22 * k, 18 * k, 10 * k)
    return body


def cloud(w=220, line=LINE, fill="#ffffff"):
    s = w / 220
    body = (path("M-100 30 C-130 30 -130 -10 -95 -12 C-100 -50 -40 -62 -22 -32 C-10 -72 60 -72 66 -26 "
                 "C100 -40 128 -6 104 22 C100 34 90 36 80 36 L-92 36 Z", fill, line / s)
            + path("M-80 24 L84 24", "none", 0) + ellipse(-30, -20, 26, 10, "#ffffff", 0, opacity=0.7))
    return group(body, scale=s)


def hills(w, top, colour, bumps=5, seed=1, line=LINE, bottom=None):
    """A row of soft hills whose crests reach y = top; filled down to `bottom`."""
    rnd = random.Random(seed)
    bottom = H if bottom is None else bottom
    xs = [i * w / bumps for i in range(bumps + 1)]
    d = f"M{-20} {bottom} L{-20} {top + 60}"
    for i in range(bumps):
        x0, x1 = xs[i], xs[i + 1]
        peak = top + rnd.uniform(0, 50)
        d += f" C{x0 + (x1 - x0) * 0.2:.0f} {peak:.0f} {x0 + (x1 - x0) * 0.8:.0f} {peak:.0f} {x1:.0f} {top + 60 + rnd.uniform(-10, 20):.0f}"
    d += f" L{w + 20} {bottom} Z"
    return path(d, colour, line)


def ground(w=W, h=H, top=330, colour=GRASS, seed=3, line=LINE):
    """A grassy field from a gently wavy horizon at y = top down to the bottom edge; transparent above."""
    gid = art.uid("grd")
    body = linear(gid, [(0, lighter(colour, 0.1)), (1, darker(colour, 0.08))])
    d = (f"M-20 {h + 20} L-20 {top + 10} C{w * 0.2:.0f} {top - 18} {w * 0.35:.0f} {top + 22} {w * 0.5:.0f} {top + 6} "
         f"C{w * 0.68:.0f} {top - 14} {w * 0.82:.0f} {top + 20} {w + 20} {top} L{w + 20} {h + 20} Z")
    body += path(d, f"url(#{gid})", line)
    rnd = random.Random(seed)
    for _ in range(26):
        x = rnd.uniform(20, w - 20)
        y = rnd.uniform(top + 40, h - 20)
        s = 0.6 + (y - top) / (h - top) * 0.8
        body += grass_tuft(x, y, s, darker(colour, 0.15))
    return body


def grass_tuft(x, y, s=1.0, colour=GRASS_DARK, line=0):
    return path(f"M{x - 14 * s:.1f} {y:.1f} Q{x - 10 * s:.1f} {y - 18 * s:.1f} {x - 16 * s:.1f} {y - 26 * s:.1f} "
                f"Q{x - 4 * s:.1f} {y - 16 * s:.1f} {x:.1f} {y - 30 * s:.1f} Q{x + 4 * s:.1f} {y - 16 * s:.1f} "
                f"{x + 16 * s:.1f} {y - 24 * s:.1f} Q{x + 10 * s:.1f} {y - 14 * s:.1f} {x + 14 * s:.1f} {y:.1f} Z",
                colour, line)


def bush(w=200, colour=GRASS_DARK, line=LINE, berries=None, seed=0):
    """A round bush standing on y = 0."""
    h = w * 0.62
    rnd = random.Random(seed)
    body = path(blob(0, -h / 2, w / 2, h / 2, 9, 0.12, 180), colour, line)
    body += path(blob(-w * 0.12, -h * 0.6, w * 0.28, h * 0.22, 6, 0.12), lighter(colour, 0.18), 0)
    if berries:
        for _ in range(5):
            body += circle(rnd.uniform(-w * 0.35, w * 0.35), rnd.uniform(-h * 0.8, -h * 0.25), w * 0.035, berries, THIN)
    return body


def tree(h=360, crown="#4caf50", trunk="#8b5a2b", line=LINE, apples=None, seed=0):
    """A round-crowned tree with its foot at (0, 0)."""
    cw = h * 0.62
    body = path(f"M{-h * 0.06} 0 C{-h * 0.05} {-h * 0.25} {-h * 0.05} {-h * 0.4} {-h * 0.08} {-h * 0.5} "
                f"L{h * 0.08} {-h * 0.5} C{h * 0.05} {-h * 0.4} {h * 0.05} {-h * 0.25} {h * 0.06} 0 Z", trunk, line)
    body += path(blob(0, -h * 0.64, cw / 2, h * 0.3, 10, 0.1, seed * 17), crown, line)
    body += path(blob(-cw * 0.12, -h * 0.74, cw * 0.24, h * 0.12, 7, 0.1), lighter(crown, 0.2), 0)
    if apples:
        rnd = random.Random(seed)
        for _ in range(6):
            ax, ay = rnd.uniform(-cw * 0.36, cw * 0.36), rnd.uniform(-h * 0.82, -h * 0.45)
            body += circle(ax, ay, h * 0.035, apples, THIN) + circle(ax - 3, ay - 3, h * 0.01, "#ffffff", 0)
    return body


def pine(h=320, colour="#2f9e44", line=LINE):
    body = rect(-h * 0.05, -h * 0.16, h * 0.1, h * 0.16, "#8b5a2b", line)
    for i, (y, w) in enumerate(((-0.12, 0.5), (-0.38, 0.4), (-0.62, 0.3))):
        c = colour if i % 2 == 0 else lighter(colour, 0.1)
        body += path(f"M{-h * w / 1.6} {h * y} Q0 {h * (y - 0.05)} {h * w / 1.6} {h * y} L0 {h * (y - 0.4)} Z", c, line)
    return body


def flower(r=22, petals="#ff8fab", middle="#ffd43b", line=THIN, stem=40):
    body = ""
    if stem:
        body += path(f"M0 0 Q{-r * 0.3} {-stem * 0.5} 0 {-stem}", "none", line * 1.4, stroke="#2f9e44")
        body += ellipse(-r * 0.5, -stem * 0.4, r * 0.45, r * 0.2, "#51cf66", line / 2, rotate=-30)
    for i in range(5):
        a = math.radians(i * 72 - 90)
        body += circle(math.cos(a) * r * 0.62, -stem + math.sin(a) * r * 0.62, r * 0.48, petals, line)
    body += circle(0, -stem, r * 0.42, middle, line)
    return body


def rock(w=140, colour="#a5a9b4", line=LINE, seed=0):
    """A rounded rock sitting on y = 0."""
    h = w * 0.6
    rnd = random.Random(seed)
    k = [rnd.uniform(0.85, 1.1) for _ in range(4)]
    d = (f"M{-w / 2} 0 C{-w / 2} {-h * 0.7 * k[0]:.1f} {-w * 0.25} {-h * k[1]:.1f} {w * 0.05} {-h * k[1]:.1f} "
         f"C{w * 0.35} {-h * k[2]:.1f} {w / 2} {-h * 0.6 * k[3]:.1f} {w / 2} 0 Z")
    return (path(d, colour, line) + path(f"M{-w * 0.3} {-h * 0.55} Q{-w * 0.1} {-h * 0.82} {w * 0.12} {-h * 0.8}",
                                        "none", line * 0.8, stroke=lighter(colour, 0.35))
            + ellipse(w * 0.18, -h * 0.3, w * 0.08, h * 0.06, darker(colour, 0.12), 0))


def log(w=200, line=LINE):
    h = w * 0.3
    return (rect(-w / 2, -h, w, h, "#a0522d", line, r=h / 2)
            + ellipse(w / 2 - h / 4, -h / 2, h / 4, h / 2 - 2, "#deb887", line)
            + ellipse(w / 2 - h / 4, -h / 2, h / 8, h / 4, "none", THIN, stroke="#a0522d")
            + path(f"M{-w * 0.35} {-h * 0.35} L{w * 0.2} {-h * 0.35}", "none", THIN, stroke="#7a3e1d"))


def stump(w=160, line=LINE):
    h = w * 0.7
    return (path(f"M{-w / 2} 0 L{-w * 0.42} {-h} L{w * 0.42} {-h} L{w / 2} 0 Q0 {h * 0.12} {-w / 2} 0 Z", "#a0522d", line)
            + ellipse(0, -h, w * 0.42, h * 0.18, "#deb887", line)
            + ellipse(0, -h, w * 0.25, h * 0.1, "none", THIN, stroke="#a0522d")
            + path(f"M{-w * 0.2} {-h * 0.7} L{-w * 0.22} {-h * 0.1} M{w * 0.15} {-h * 0.8} L{w * 0.18} {-h * 0.2}",
                   "none", THIN, stroke="#7a3e1d"))


def pond(w=300, h=120, line=LINE, colour="#5cc6f5"):
    """An oval pond of w x h centred on (0, 0)."""
    return (ellipse(0, 0, w / 2, h / 2, colour, line)
            + ellipse(0, h * 0.08, w * 0.42, h * 0.34, lighter(colour, 0.2), 0)
            + path(f"M{-w * 0.3} {-h * 0.05} Q{-w * 0.2} {-h * 0.15} {-w * 0.08} {-h * 0.05}", "none", THIN,
                   stroke="#ffffff")
            + path(f"M{w * 0.1} {h * 0.12} Q{w * 0.2} {h * 0.02} {w * 0.3} {h * 0.12}", "none", THIN,
                   stroke="#ffffff"))


def mushroom(h=70, cap="#ff5a5f", line=THIN):
    return (rect(-h * 0.16, -h * 0.55, h * 0.32, h * 0.55, "#fff4d6", line, r=h * 0.1)
            + path(f"M{-h * 0.5} {-h * 0.5} C{-h * 0.5} {-h * 1.1} {h * 0.5} {-h * 1.1} {h * 0.5} {-h * 0.5} Z", cap, line)
            + circle(-h * 0.18, -h * 0.75, h * 0.08, "#ffffff", 0) + circle(h * 0.16, -h * 0.8, h * 0.06, "#ffffff", 0)
            + circle(h * 0.3, -h * 0.6, h * 0.05, "#ffffff", 0))


def fence(w=300, h=90, line=LINE, colour="#e8b77a"):
    body = rect(-w / 2, -h * 0.72, w, h * 0.16, colour, line, r=4) + rect(-w / 2, -h * 0.38, w, h * 0.16, colour, line, r=4)
    n = max(2, int(w / 60))
    for i in range(n + 1):
        x = -w / 2 + i * w / n
        body += path(f"M{x - 12} 0 L{x - 12} {-h + 12} L{x} {-h} L{x + 12} {-h + 12} L{x + 12} 0 Z", colour, line)
    return body


def butterfly(s=1.0, colour="#ff8fab"):
    wing = (path("M0 -2 C-10 -30 -40 -34 -38 -12 C-36 2 -18 4 0 -2 Z", colour, THIN)
            + path("M0 2 C-16 4 -30 14 -24 26 C-16 34 -4 20 0 2 Z", lighter(colour, 0.3), THIN)
            + circle(-24, -16, 5, "#ffffff", 0, opacity=0.8))
    return group(wing + group(wing, flip=True) + ellipse(0, 2, 4, 14, "#2b1d14", 0)
                 + path("M-2 -10 Q-8 -24 -12 -26 M2 -10 Q8 -24 12 -26", "none", 2), scale=s)


def bird(s=1.0):
    return group(path("M-20 0 Q-10 -12 0 0 Q10 -12 20 0", "none", LINE * 0.7), scale=s)


def reeds(h=120, line=THIN):
    body = ""
    for i, x in enumerate((-20, -6, 8, 20)):
        hh = h * (0.75 + 0.1 * (i % 3))
        body += path(f"M{x} 0 Q{x + 4} {-hh * 0.5} {x - 2} {-hh}", "none", line * 1.4, stroke="#2f9e44")
        if i % 2 == 0:
            body += rect(x - 5, -hh * 0.98, 10, 28, "#8b5a2b", line, r=5)
    return body


def lily(r=40, line=THIN):
    """A water-lily pad (notched) with a pink flower, centred on (0, 0)."""
    a1, a2 = math.radians(-70), math.radians(-110)
    leaf = (f"M0 0 L{r * math.cos(a1):.1f} {r * math.sin(a1):.1f} "
            f"A{r} {r} 0 1 1 {r * math.cos(a2):.1f} {r * math.sin(a2):.1f} Z")
    return (group(path(leaf, "#51cf66", line * 2) + path("M0 0 L0 20 M0 0 L-18 12 M0 0 L18 12", "none", line,
                                                          stroke="#2f9e44"), sy=0.5)
            + flower(r * 0.32, "#ffc9de", "#ffe066", line, stem=0))


def water_rect(w, h, colour="#5cc6f5", line=LINE, r=40):
    return (rect(-w / 2, -h / 2, w, h, colour, line, r=r)
            + "".join(path(f"M{x - 30} {y} Q{x} {y - 10} {x + 30} {y}", "none", THIN, stroke="#ffffff")
                      for x, y in ((-w * 0.25, -h * 0.15), (w * 0.2, h * 0.1), (-w * 0.05, h * 0.25))))


def sparkle(r=14, colour="#ffffff"):
    return polygon(star_points(0, 0, r, r * 0.35, 4, -90), colour, 0)
