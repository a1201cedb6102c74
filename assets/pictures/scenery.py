"""Shared pieces of landscape: clouds, hills, trees, bushes, flowers, grass. Each returns SVG markup."""
import math
import random

from style import OUTLINE, OUTLINE_WIDTH, PALETTE, circle, ellipse, group, path, polygon, rect, shade


def blob(circles, fill, width=OUTLINE_WIDTH, stroke=OUTLINE):
    """Overlapping circles drawn as one outlined shape: every outline first, then every fill over them."""
    outline = "".join(circle(x, y, r + width / 2, stroke, stroke=None) for x, y, r in circles)
    inside = "".join(circle(x, y, r - width / 2, fill, stroke=None) for x, y, r in circles)
    return outline + inside


def cloud(cx, cy, w, h, fill=PALETTE["white"], width=OUTLINE_WIDTH):
    r = h * 0.42
    circles = [(cx - w * 0.3, cy + h * 0.1, r * 0.8), (cx - w * 0.1, cy - h * 0.12, r * 1.05),
               (cx + w * 0.14, cy - h * 0.05, r * 0.95), (cx + w * 0.32, cy + h * 0.12, r * 0.72),
               (cx, cy + h * 0.16, r * 0.85)]
    body = blob(circles, fill, width)
    body += ellipse(cx - w * 0.12, cy - h * 0.2, w * 0.12, h * 0.09, "#ffffff", stroke=None, extra=' opacity="0.8"')
    return body


def hills(width, base_y, heights, fill, seed=1, stroke=OUTLINE, outline=OUTLINE_WIDTH, bottom=None):
    """A rolling hill line across `width` through the given heights (above base_y), closed at the bottom."""
    bottom = bottom if bottom is not None else base_y + 2000
    n = len(heights) - 1
    step = width / n
    d = f"M-20 {bottom} L-20 {base_y - heights[0]:.1f}"
    for i in range(1, n + 1):
        x0, x1 = (i - 1) * step, i * step
        y0, y1 = base_y - heights[i - 1], base_y - heights[i]
        d += f" C{x0 + step * 0.5:.1f} {y0:.1f} {x1 - step * 0.5:.1f} {y1:.1f} {x1:.1f} {y1:.1f}"
    d += f" L{width + 20} {base_y - heights[-1]:.1f} L{width + 20} {bottom} Z"
    return path(d, fill, stroke, outline)


def round_tree(x, ground, height, crown=PALETTE["leaf"], trunk=PALETTE["trunk"], apples=0, seed=0):
    """A tree with a round cloud of leaves, its trunk standing on (x, ground)."""
    w = height * 0.62
    tw = height * 0.13
    body = path(f"M{x - tw / 2:.1f} {ground} Q{x - tw * 0.3:.1f} {ground - height * 0.3:.1f} {x - tw * 0.35:.1f} "
                f"{ground - height * 0.55:.1f} L{x + tw * 0.35:.1f} {ground - height * 0.55:.1f} "
                f"Q{x + tw * 0.3:.1f} {ground - height * 0.3:.1f} {x + tw / 2:.1f} {ground} Z", trunk)
    cy = ground - height * 0.64
    r = w * 0.3
    circles = [(x - w * 0.26, cy + r * 0.3, r), (x + w * 0.26, cy + r * 0.3, r), (x, cy - r * 0.5, r * 1.15),
               (x - w * 0.12, cy + r * 0.5, r * 0.9), (x + w * 0.12, cy + r * 0.55, r * 0.9)]
    body += blob(circles, crown)
    body += circle(x - w * 0.12, cy - r * 0.6, r * 0.45, shade(crown, 1.25), stroke=None)
    rng = random.Random(seed)
    for _ in range(apples):
        ax = x + rng.uniform(-w * 0.35, w * 0.35)
        ay = cy + rng.uniform(-r * 0.9, r * 0.8)
        body += circle(ax, ay, height * 0.035, PALETTE["red"], width=OUTLINE_WIDTH * 0.6)
    return body


def pine_tree(x, ground, height, fill="#3aa655", trunk=PALETTE["trunk"]):
    w = height * 0.5
    body = rect(x - height * 0.05, ground - height * 0.2, height * 0.1, height * 0.2, trunk, 2)
    for i, (top, bottom, half) in enumerate(((0.0, 0.42, 0.3), (0.2, 0.65, 0.4), (0.4, 0.86, 0.5))):
        y0, y1 = ground - height + height * top, ground - height + height * bottom
        body += path(f"M{x:.1f} {y0:.1f} Q{x + w * 0.1:.1f} {y0 + 6:.1f} {x + w * half:.1f} {y1:.1f} "
                     f"Q{x:.1f} {y1 + 8:.1f} {x - w * half:.1f} {y1:.1f} Q{x - w * 0.1:.1f} {y0 + 6:.1f} "
                     f"{x:.1f} {y0:.1f} Z", shade(fill, 1 + 0.06 * i))
    return body


def bush(cx, ground, w, h, fill=PALETTE["green"], berries=0, seed=0):
    r = h * 0.5
    circles = [(cx - w * 0.3, ground - r * 0.8, r * 0.8), (cx, ground - r * 1.1, r),
               (cx + w * 0.3, ground - r * 0.8, r * 0.8)]
    body = blob(circles, fill)
    body += rect(cx - w * 0.48, ground - r * 0.4, w * 0.96, r * 0.4, fill, 0, stroke=None)
    body += circle(cx - w * 0.05, ground - r * 1.4, r * 0.3, shade(fill, 1.25), stroke=None)
    rng = random.Random(seed)
    for _ in range(berries):
        body += circle(cx + rng.uniform(-w * 0.35, w * 0.35), ground - rng.uniform(r * 0.4, r * 1.5), r * 0.1,
                       PALETTE["red"], width=OUTLINE_WIDTH * 0.5)
    return body


def flower(cx, cy, r, petals=PALETTE["pink"], centre=PALETTE["sun"], stem=True):
    body = ""
    if stem:
        body += path(f"M{cx} {cy} L{cx} {cy + r * 3}", "none", stroke=PALETTE["leaf"], width=OUTLINE_WIDTH * 0.7)
    for i in range(5):
        angle = math.radians(i * 72 - 90)
        body += circle(cx + r * 0.75 * math.cos(angle), cy + r * 0.75 * math.sin(angle), r * 0.55, petals,
                       width=OUTLINE_WIDTH * 0.5)
    return body + circle(cx, cy, r * 0.42, centre, width=OUTLINE_WIDTH * 0.5)


def grass_tufts(width, y, count, seed, fill=PALETTE["leaf"], size=18):
    rng = random.Random(seed)
    body = ""
    for _ in range(count):
        x = rng.uniform(0, width)
        yy = y + rng.uniform(-20, 20)
        s = size * rng.uniform(0.7, 1.3)
        body += path(f"M{x - s * 0.6:.1f} {yy:.1f} L{x - s * 0.3:.1f} {yy - s:.1f} L{x:.1f} {yy - s * 0.2:.1f} "
                     f"L{x + s * 0.3:.1f} {yy - s * 1.2:.1f} L{x + s * 0.6:.1f} {yy:.1f}", "none", stroke=fill,
                     width=OUTLINE_WIDTH * 0.6)
    return body


def sky(width, height, top="#5cc8ff", bottom="#c9f0ff", key="sky"):
    return (f'<defs><linearGradient id="{key}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>'
            f'<rect x="0" y="0" width="{width}" height="{height}" fill="url(#{key})"/>')


def sun(cx, cy, r):
    rays = ""
    for i in range(12):
        angle = math.radians(i * 30)
        rays += polygon([(cx + r * 1.2 * math.cos(angle - 0.12), cy + r * 1.2 * math.sin(angle - 0.12)),
                         (cx + r * 1.6 * math.cos(angle), cy + r * 1.6 * math.sin(angle)),
                         (cx + r * 1.2 * math.cos(angle + 0.12), cy + r * 1.2 * math.sin(angle + 0.12))],
                        PALETTE["orange"], width=OUTLINE_WIDTH * 0.6)
    return rays + circle(cx, cy, r, PALETTE["sun"]) + circle(cx - r * 0.3, cy - r * 0.3, r * 0.3, "#fff3b0",
                                                            stroke=None)


def stone(cx, cy, w, h, fill="#b8b1a6"):
    return (ellipse(cx, cy, w / 2, h / 2, fill) +
            ellipse(cx - w * 0.12, cy - h * 0.15, w * 0.18, h * 0.12, shade(fill, 1.3), stroke=None))


def fence(x0, x1, ground, height, fill=PALETTE["wood"]):
    body = rect(x0, ground - height * 0.75, x1 - x0, height * 0.16, fill, 4)
    body += rect(x0, ground - height * 0.4, x1 - x0, height * 0.16, fill, 4)
    x = x0 + 8
    while x < x1 - 10:
        body += path(f"M{x:.1f} {ground:.1f} L{x:.1f} {ground - height * 0.9:.1f} L{x + 10:.1f} {ground - height:.1f} "
                     f"L{x + 20:.1f} {ground - height * 0.9:.1f} L{x + 20:.1f} {ground:.1f} Z", fill)
        x += 46
    return body


def fern(x, y, turn, scale):
    """One fern frond rising from (x, y), leaning by `turn` degrees."""
    def leaf(k, side):
        reach = side * (46 - k * 5)
        return path(f"M0 {-k * 24} q{reach * 0.5} -22 {reach} -10 q{-reach * 0.45} 16 {-reach} 10 Z",
                    PALETTE["leaf"], width=4)
    leaves = "".join(leaf(k, side) for k in range(1, 7) for side in (1, -1))
    stem = path("M0 0 Q4 -90 0 -170", "none", stroke=shade(PALETTE["leaf"], 0.6), width=7)
    return group(stem + leaves, f"translate({x} {y}) rotate({turn}) scale({scale})")


__all__ = ["blob", "cloud", "hills", "round_tree", "pine_tree", "bush", "flower", "grass_tufts", "sky", "sun",
           "stone", "fence", "fern", "group"]

