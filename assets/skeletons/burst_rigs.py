"""Bursts drawn as skeletons: "Particale_2", the celebration over a won game, and "Ballone_Particale",
the pop of a balloon, with "Animation_1".."Animation_4" for the balloon colours 1..4 (red, blue, yellow,
green), the shreds in the colour of the balloon picture they burst from.

Each piece is a slot on its own bone; the animations move the bones and key the slots' colours. The
celebration loops: every piece flies outwards and up from beside the result board (its middle is the
skeleton's origin), so the board's title, stars and buttons stay in view, and fades on a cycle of its own
phase, hidden while it jumps back. The balloon pop plays once and ends with every piece faded out; in the setup pose
nothing of either is drawn.
"""
import math
import random

from games import art, balloon
from games.art import circle, path, polygon, star_points

from rig import Motion, Rig

LINE = 4
BOARD_HALF_WIDTH = 300  # skeleton units from the middle to just past the result board's side, its pieces' size included
CONFETTI = ("#ff5a5f", "#ffd43b", "#339af0", "#51cf66", "#b197fc", "#ff922b", "#f783ac")
BALLOON_COLOURS = {c: colour.lstrip("#") for c, colour in balloon.BALLOON_COLOURS.items()}


def _star(r, colour):
    return polygon(star_points(0, 0, r, r * 0.45), colour, LINE) + circle(-r * 0.15, -r * 0.2, r * 0.12, "#ffffff", 0)


def _confetti(w, h, colour):
    return path(f"M{-w / 2} {-h / 2} L{w / 2} {-h / 2 + 4} L{w / 2} {h / 2} L{-w / 2} {h / 2 - 4} Z", colour, LINE / 2)


def _hex(colour, alpha):
    return colour.lstrip("#") + f"{round(alpha * 255):02x}"


def _cycle_keys(d, phase, samples, state):
    """Keys over [0, d] of a piece whose own time u = frac(t / d + phase) runs 0..1 each cycle; `state(u)`
    gives the values. The wrap, where u falls back to 0, gets two keys at the same time."""
    times = sorted({round(d * i / samples, 4) for i in range(samples + 1)})
    wrap = round(d * (1 - phase) % d, 4)
    keys = []
    for t in times:
        if 0 < wrap < d and keys and keys[-1][0] < wrap < t:
            keys.append((wrap, *state(1.0)))
            keys.append((wrap, *state(0.0)))
        keys.append((t, *state((t / d + phase) % 1.0)))
    return keys


def celebration():
    art._ids[0] = 0
    rig = Rig("Particale_2")
    rig.bone("root")
    rnd = random.Random(7)
    m = Motion("Animation")
    d = 2.0
    pieces = 36
    regions = {}
    for i, colour in enumerate(CONFETTI):
        regions[("star", i)] = rig.region(f"star_{i}", _star(26, colour), (-30, -30, 30, 30))
        regions[("paper", i)] = rig.region(f"paper_{i}", _confetti(34, 18, colour), (-20, -12, 20, 12))
    for i in range(pieces):
        name = f"piece_{i + 1}"
        rig.bone(name, "root")
        kind = "star" if i % 3 == 0 else "paper"
        rig.slot(name, name, regions[(kind, i % len(CONFETTI))], alpha=0)
        side = -1 if i % 2 else 1
        origin = (side * BOARD_HALF_WIDTH, rnd.uniform(-200, 60))
        angle = math.radians(rnd.uniform(-45, 75))
        reach = rnd.uniform(110, 250)
        spin = rnd.choice((-1, 1)) * rnd.uniform(180, 540)
        phase = (i * 7 % pieces) / pieces

        def place(u, angle=angle, reach=reach, side=side, origin=origin):
            out = 1 - (1 - min(u / 0.55, 1)) ** 2
            fall = 160 * max(0.0, u - 0.35) ** 2
            return (origin[0] + side * math.cos(angle) * reach * out,
                    origin[1] + math.sin(angle) * reach * out * 0.75 - fall)

        def alpha(u):
            return min(1.0, u / 0.08) * min(1.0, (1 - u) / 0.25)

        m.translate(name, [(*k, "linear") for k in _cycle_keys(d, phase, 10, place)])
        m.rotate(name, [(*k, "linear") for k in _cycle_keys(d, phase, 10, lambda u, s=spin: (s * u,))])
        m.scale(name, [(*k, "linear") for k in _cycle_keys(d, phase, 10, lambda u: (0.4 + 0.8 * min(u / 0.3, 1),) * 2)])
        m.color(name, [(t, _hex("#ffffff", a)) for t, a in _cycle_keys(d, phase, 20, lambda u: (alpha(u),))])
    rig.motions.append(m)
    return rig


def balloon_pop():
    art._ids[0] = 0
    rig = Rig("Ballone_Particale")
    rig.bone("root")
    rig.bone("flash", "root")
    ring = "".join(path(f"M{30 * math.cos(a):.1f} {30 * math.sin(a):.1f} L{70 * math.cos(a):.1f} "
                        f"{70 * math.sin(a):.1f}", "none", 12, stroke="#ffffff") for a in
                   [k * math.pi / 4 for k in range(8)])
    rig.slot("flash", "flash", rig.region("flash", ring + circle(0, 0, 22, "#ffffff", 0, opacity=0.9),
                                          (-78, -78, 78, 78)), alpha=0)
    shred = rig.region("shred", path("M-18 -10 Q0 -20 18 -8 Q10 4 16 12 Q-2 6 -16 12 Q-10 0 -18 -10 Z", "#ffffff",
                                     LINE), (-22, -22, 22, 16))
    spark = rig.region("spark", polygon(star_points(0, 0, 16, 5, 4), "#ffffff", 0), (-18, -18, 18, 18))
    rnd = random.Random(3)
    pieces = []
    for i in range(10):
        name = f"shred_{i + 1}"
        rig.bone(name, "root")
        rig.slot(name, name, shred, alpha=0)
        a = 2 * math.pi * (i + rnd.uniform(-0.25, 0.25)) / 10
        pieces.append((name, a, rnd.uniform(110, 170), rnd.choice((-1, 1)) * rnd.uniform(200, 400)))
    sparks = []
    for i in range(6):
        name = f"spark_{i + 1}"
        rig.bone(name, "root")
        rig.slot(name, name, spark, alpha=0)
        a = 2 * math.pi * (i + 0.5) / 6
        sparks.append((name, a, rnd.uniform(60, 100)))
    d = 0.8
    for c, colour in BALLOON_COLOURS.items():
        m = Motion(f"Animation_{c}")
        m.scale("flash", [(0, 0.3, 0.3, "linear"), (0.15, 1.2, 1.2, "linear"), (0.3, 1.5, 1.5)])
        m.color("flash", [(0, "ffffffff"), (0.15, "ffffffcc"), (0.3, "ffffff00")])
        for name, a, reach, spin in pieces:
            far = (math.cos(a) * reach, math.sin(a) * reach)
            m.translate(name, [(0, 0, 0, [0.1, 0.6, 0.4, 1]), (0.35, far[0], far[1], "linear"),
                               (d, far[0] * 1.15, far[1] * 1.15 - 90)])
            m.rotate(name, [(0, 0, "linear"), (d, spin)])
            m.color(name, [(0, colour + "ff"), (0.5, colour + "ff"), (d, colour + "00")])
        for name, a, reach in sparks:
            m.translate(name, [(0, 0, 0), (0.4, math.cos(a) * reach, math.sin(a) * reach)])
            m.scale(name, [(0, 0.2, 0.2), (0.2, 1.2, 1.2), (0.4, 0.4, 0.4)])
            m.color(name, [(0, "ffffffff"), (0.25, colour + "ff"), (0.4, colour + "00")])
        rig.motions.append(m)
    return rig


def rigs():
    return {"Particale_2": celebration, "Ballone_Particale": balloon_pop}
