"""Moving scenery: "Dance_Tree", "Dance_Tree2", "Grass_1", "Grass_2", "Sun" and "Birds", each with one
looped animation "Animation" that sways, flutters or glows gently and ends where it starts.

Origins: the trees stand on theirs; "Dance_Tree" grows to the right of it (the games mirror it at the
right edge of the screen, so it leans in from there), "Dance_Tree2" is centred on its trunk. The grass
clumps sit on their origin and spread to the right (the games put them in the bottom corners). The sun
and the flock are centred on theirs.
"""
import math

from games import art
from games.art import blob, circle, ellipse, path, lighter, darker, shine

from rig import Motion, Rig

LINE = 6
LEAF = "#43a047"


def _add(rig, slot, bone, markup, box, x=0.0, y=0.0):
    rig.slot(slot, bone, rig.region(slot, markup, box), x, y)


def _sway(m, bone, angle, d, phase=0.0):
    """A rotation there and back over d seconds, starting from rest."""
    q = d / 4
    keys = [(0, 0), (q + phase * q, angle), (3 * q + phase * q, -angle), (d, 0)]
    m.rotate(bone, keys)


def big_tree():
    art._ids[0] = 0
    rig = Rig("Dance_Tree")
    rig.bone("root")
    rig.bone("trunk", "root", 150, 0)
    rig.bone("crown", "trunk", 0, 190)
    trunk = (path("M-34 0 C-28 -60 -26 -120 -30 -190 L-8 -200 C-40 -230 -90 -240 -120 -250 "
                  "C-80 -262 -40 -250 -4 -226 L30 -230 C50 -262 90 -290 130 -290 C100 -270 70 -240 40 -206 "
                  "C30 -140 28 -60 36 0 Z", "#8b5a2b", LINE)
             + path("M-6 -40 Q2 -80 -4 -130", "none", LINE / 2, stroke="#6e4420"))
    _add(rig, "trunk", "trunk", trunk, (-130, -300, 140, 8))
    clusters = (("leaves_back", (-10, -80), 150, 95, darker(LEAF, 0.15)),
                ("leaves_left", (-105, -20), 105, 75, LEAF),
                ("leaves_right", (95, -35), 110, 80, LEAF),
                ("leaves_top", (0, -150), 120, 80, lighter(LEAF, 0.12)))
    m = Motion("Animation")
    d = 3.2
    for i, (name, (cx, cy), rx, ry, colour) in enumerate(clusters):
        rig.bone(name, "crown", cx, -cy)
        body = path(blob(0, 0, rx, ry, 9, 0.1, 20 * i), colour, LINE)
        body += path(blob(-rx * 0.25, -ry * 0.3, rx * 0.35, ry * 0.25, 6, 0.1), lighter(colour, 0.2), 0)
        if name == "leaves_left":
            # Oranges with a leaf, never a plain red dot, and none on the crown's outer side: the games mirror
            # this tree into the top-right corner, where a round fruit beside the panel's button reads as a badge.
            body += "".join(circle(x, y, 11, "#ffa94d", LINE / 2) + ellipse(x + 6, y - 12, 6, 3, "#2f9e44", 0, rotate=-30)
                            for x, y in ((-rx * 0.3, ry * 0.2), (rx * 0.05, ry * 0.5)))
        _add(rig, name, name, body, (-rx * 1.3, -ry * 1.3, rx * 1.3, ry * 1.3))
        m.translate(name, [(0, 0, 0), (d / 2, 4 if i % 2 else -4, 3), (d, 0, 0)])
    _sway(m, "crown", 2.0, d)
    _sway(m, "trunk", 0.6, d)
    rig.motions.append(m)
    return rig


def small_tree():
    art._ids[0] = 0
    rig = Rig("Dance_Tree2")
    rig.bone("root")
    rig.bone("trunk", "root")
    rig.bone("crown", "trunk", 0, 120)
    trunk = path("M-16 0 C-12 -40 -12 -80 -16 -130 L16 -130 C12 -80 12 -40 16 0 Z", "#8b5a2b", LINE)
    _add(rig, "trunk", "trunk", trunk, (-22, -136, 22, 6))
    crown = (path(blob(0, 0, 100, 96, 10, 0.1, 7), "#4caf50", LINE)
             + path(blob(-30, -34, 40, 28, 6, 0.1), lighter("#4caf50", 0.22), 0)
             + "".join(circle(x, y, 9, "#ffd43b", LINE / 2) for x, y in ((-40, 20), (36, -10), (10, 46))))
    _add(rig, "crown", "crown", crown, (-130, -126, 130, 126), 0, 80)
    m = Motion("Animation")
    d = 2.8
    _sway(m, "crown", 3.0, d)
    m.scale("crown", [(0, 1, 1), (d / 2, 1.02, 0.98), (d, 1, 1)])
    rig.motions.append(m)
    return rig


def _blade(x, h, lean, colour):
    return path(f"M{x - 14} 0 Q{x - 8 + lean * 0.3} {-h * 0.5} {x + lean} {-h} Q{x + 8 + lean * 0.3} {-h * 0.5} "
                f"{x + 14} 0 Z", colour, LINE * 0.6)


def grass(name, width, flowers, seed):
    art._ids[0] = 0
    rig = Rig(name)
    rig.bone("root")
    m = Motion("Animation")
    d = 2.4
    count = 3
    for i in range(count):
        bone = f"clump_{i + 1}"
        cx = width * (i + 0.5) / count
        rig.bone(bone, "root", cx, 0)
        blades = ""
        for j in range(5):
            x = (j - 2) * 20
            h = 70 + 40 * math.sin(seed + i * 3 + j * 1.7) ** 2
            blades += _blade(x, h, (j - 2) * 10, "#4ea82f" if j % 2 else "#6cc644")
        if flowers and i != 1:
            blades += path("M6 0 Q2 -60 10 -110", "none", LINE / 2, stroke="#2f9e44")
            blades += "".join(circle(10 + 12 * math.cos(a), -110 + 12 * math.sin(a), 9, flowers[i % len(flowers)],
                                     LINE / 3) for a in [k * math.pi * 2 / 5 for k in range(5)])
            blades += circle(10, -110, 8, "#ffd43b", LINE / 3)
        _add(rig, bone, bone, blades, (-70, -140, 70, 6))
        _sway(m, bone, 4.0 + i, d, phase=0.2 * i)
    rig.motions.append(m)
    return rig


def sun():
    art._ids[0] = 0
    rig = Rig("Sun")
    rig.bone("root")
    rig.bone("rays", "root")
    rig.bone("face", "root")
    rays = "".join(path(f"M{90 * math.cos(a - 0.12):.1f} {90 * math.sin(a - 0.12):.1f} "
                        f"L{150 * math.cos(a):.1f} {150 * math.sin(a):.1f} "
                        f"L{90 * math.cos(a + 0.12):.1f} {90 * math.sin(a + 0.12):.1f} Z", "#ffb703", LINE)
                   for a in [k * math.pi / 6 for k in range(12)])
    _add(rig, "rays", "rays", rays, (-158, -158, 158, 158))
    face = (circle(0, 0, 96, "#ffd43b", LINE) + shine(-40, -44, 26, 12)
            + ellipse(-30, -12, 9, 13, "#2b1d14", 0) + ellipse(30, -12, 9, 13, "#2b1d14", 0)
            + ellipse(-52, 18, 14, 8, "#ff8fab", 0, opacity=0.7) + ellipse(52, 18, 14, 8, "#ff8fab", 0, opacity=0.7)
            + path("M-28 20 Q0 46 28 20", "none", LINE))
    _add(rig, "face", "face", face, (-104, -104, 104, 104))
    m = Motion("Animation")
    d = 4.0
    m.rotate("rays", [(0, 0), (d / 2, 15), (d, 0)])
    m.scale("rays", [(0, 1, 1), (d / 4, 1.08, 1.08), (d / 2, 1, 1), (3 * d / 4, 1.08, 1.08), (d, 1, 1)])
    m.scale("face", [(0, 1, 1), (d / 2, 1.03, 1.03), (d, 1, 1)])
    rig.motions.append(m)
    return rig


def birds():
    art._ids[0] = 0
    rig = Rig("Birds")
    rig.bone("root")
    m = Motion("Animation")
    d = 1.2
    flock = ((-90, 10, 1.0, "#4dabf7"), (10, 40, 0.8, "#ff922b"), (100, -10, 0.9, "#f06595"))
    for i, (x, y, s, colour) in enumerate(flock, start=1):
        bird = f"bird_{i}"
        rig.bone(bird, "root", x, y)
        for side, sign in (("back", 1), ("front", -1)):
            wing = f"{bird}_wing_{side}"
            rig.bone(wing, bird, -4 * s, 6 * s)
        back = path(f"M0 0 C{-10 * s} {-40 * s} {-40 * s} {-50 * s} {-50 * s} {-36 * s} C{-36 * s} {-20 * s} "
                    f"{-20 * s} {-6 * s} 0 0 Z", darker(colour, 0.2), LINE / 2)
        _add(rig, f"{bird}_wing_back", f"{bird}_wing_back", back, (-56 * s, -54 * s, 4, 4))
        body = (ellipse(0, 0, 30 * s, 22 * s, colour, LINE / 2) + circle(22 * s, -14 * s, 15 * s, colour, LINE / 2)
                + circle(27 * s, -17 * s, 3.5 * s, "#2b1d14", 0)
                + path(f"M{35 * s} {-14 * s} L{48 * s} {-10 * s} L{35 * s} {-6 * s} Z", "#ffd43b", LINE / 3)
                + path(f"M{-28 * s} {-2 * s} L{-46 * s} {-10 * s} L{-44 * s} {8 * s} Z", darker(colour, 0.1), LINE / 3))
        _add(rig, bird, bird, body, (-50 * s, -34 * s, 52 * s, 26 * s))
        front = path(f"M0 0 C{-6 * s} {-44 * s} {-30 * s} {-58 * s} {-44 * s} {-48 * s} C{-30 * s} {-26 * s} "
                     f"{-18 * s} {-8 * s} 0 0 Z", lighter(colour, 0.25), LINE / 2)
        _add(rig, f"{bird}_wing_front", f"{bird}_wing_front", front, (-50 * s, -62 * s, 4, 4))
        shift = 0.15 * (i - 1)
        for side in ("back", "front"):
            m.rotate(f"{bird}_wing_{side}", [(0, 0), (d / 4, -40), (d / 2, 0), (3 * d / 4, -40), (d, 0)])
        m.translate(bird, [(0, 0, 0), (d / 2 - shift, 0, 8), (d, 0, 0)])
    rig.motions.append(m)
    return rig


def rigs():
    return {"Dance_Tree": big_tree, "Dance_Tree2": small_tree, "Sun": sun, "Birds": birds,
            "Grass_1": lambda: grass("Grass_1", 220, None, 1),
            "Grass_2": lambda: grass("Grass_2", 260, ("#ff8fab", "#ffffff", "#b197fc"), 4)}
