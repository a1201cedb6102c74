"""The talking character of the instruction popup, "Popoup_Character": a young park ranger with a
green hat and two pigtails, about 1000 units tall, standing 235 units right of her origin.

  Animation_1  once: she hops in and waves hello
  Animation_2  looped: she talks, the mouth running through its shapes, her left hand explaining before her chest
  Animation_7  once: she stops talking with a smile and a nod
All three start and end in the setup pose (smiling, eyes open). The popup mirrors her and sets the text
beside her right hand side, so nothing of her swings out towards the text.
"""
from games import art
from games.art import circle, ellipse, path, rect, shine, darker, lighter

from rig import Motion, Rig

LINE = 7
SKIN = "#ffd8b8"
HAIR = "#8a4b2a"
SHIRT = "#ffd43b"
SHORTS = "#2f9e44"
HAT = "#51a84a"
BOOT = "#7a4a22"

BODY_X = 235
HIP = (0, -330)
SHOULDER = (128, -590)
NECK = (0, -640)
HEAD = (0, -835)
EYE = (62, -830)
MOUTH = (0, -740)


def _leg(side):
    x = side * 52
    return (path(f"M{x - 34} -330 L{x - 30} -80 L{x + 30} -80 L{x + 34} -330 Z", SKIN, LINE)
            + path(f"M{x - 40} -110 L{x + 40} -110 L{x + 44} -30 Q{x + side * 70} -28 {x + side * 72} 0 "
                   f"L{x - 44} 0 Z", BOOT, LINE)
            + rect(x - 40, -122, 80, 22, lighter(BOOT, 0.3), LINE / 2, r=8))


def _arm(side):
    sx, sy = side * SHOULDER[0], SHOULDER[1]
    return (path(f"M{sx - 34} {sy - 10} L{sx - 26} {sy + 190} L{sx + 26} {sy + 190} L{sx + 36} {sy - 6} Z", SKIN, LINE)
            + path(f"M{sx - 42} {sy - 20} Q{sx} {sy - 56} {sx + 44} {sy - 14} L{sx + 40} {sy + 90} "
                   f"L{sx - 40} {sy + 90} Z", SHIRT, LINE)
            + circle(sx, sy + 214, 40, SKIN, LINE))


def _torso():
    return (path("M-130 -600 Q0 -650 130 -600 L150 -330 L-150 -330 Z", SHIRT, LINE)
            + path("M-40 -620 L0 -560 L40 -620", "none", LINE, stroke="#2b1d14")
            + circle(-70, -500, 26, "#ff922b", LINE / 2) + path("M-82 -500 L-58 -500 M-70 -512 L-70 -488", "none", 4)
            + path("M-150 -350 L150 -350 L165 -250 L10 -250 L0 -300 L-10 -250 L-165 -250 Z", SHORTS, LINE))


def _hair_back():
    return (ellipse(0, -835, 210, 200, HAIR, LINE)
            + ellipse(-178, -770, 56, 90, HAIR, LINE, rotate=14) + ellipse(178, -770, 56, 90, HAIR, LINE, rotate=-14)
            + circle(-190, -830, 24, "#ff5a5f", LINE / 2) + circle(190, -830, 24, "#ff5a5f", LINE / 2))


def _head():
    return (ellipse(0, -820, 182, 176, SKIN, LINE)
            + ellipse(-112, -760, 28, 16, "#ff8fab", 0, opacity=0.6) + ellipse(112, -760, 28, 16, "#ff8fab", 0, opacity=0.6)
            + path("M-12 -790 Q0 -772 12 -790", "none", LINE * 0.7)
            + path("M-176 -850 Q-120 -960 0 -966 Q120 -960 176 -850 Q120 -900 40 -890 Q0 -930 -40 -890 "
                   "Q-120 -900 -176 -850 Z", HAIR, LINE)
            + path(f"M-100 -905 Q{-EYE[0]} -920 -30 -900 M100 -905 Q{EYE[0]} -920 30 -900", "none", LINE * 0.8))


def _hat():
    return (ellipse(0, -960, 240, 46, darker(HAT, 0.1), LINE)
            + path("M-150 -965 Q-150 -1090 0 -1100 Q150 -1090 150 -965 Z", HAT, LINE)
            + path("M-150 -990 Q0 -1010 150 -990 L150 -965 Q0 -985 -150 -965 Z", "#8b5a2b", LINE / 2)
            + path("M60 -1010 l18 -40 l18 40 l-18 14 Z", "#ffd43b", LINE / 2) + shine(-70, -1050, 34, 14))


def _eye(side, closed):
    x, y = side * EYE[0], EYE[1]
    if closed:
        return path(f"M{x - 32} {y + 4} Q{x} {y - 26} {x + 32} {y + 4}", "none", LINE * 1.2)
    return (ellipse(x, y, 34, 42, "#ffffff", LINE) + ellipse(x - side * 3, y + 6, 22, 28, "#5a3722", 0)
            + circle(x - side * 3, y + 8, 11, "#2b1d14", 0) + circle(x + 6, y - 6, 8, "#ffffff", 0))


MOUTHS = {
    "mouth": path("M-40 -748 Q0 -706 40 -748", "none", LINE * 1.1),
    "open": (path("M-42 -752 Q0 -680 42 -752 Q0 -736 -42 -752 Z", "#a3223a", LINE)
             + path("M-20 -716 Q0 -730 20 -716 Q0 -700 -20 -716 Z", "#ff7a8a", 0)),
    "round": ellipse(0, -735, 22, 26, "#a3223a", LINE) + ellipse(0, -726, 12, 9, "#ff7a8a", 0),
}


def build():
    art._ids[0] = 0
    rig = Rig("Popoup_Character")
    rig.bone("root")
    # She stands right of her origin, so the mirrored popup puts her left of it, clear of the text.
    rig.bone("body", "root", BODY_X)
    rig.bone("hips", "body", 0, -HIP[1])
    for side, name in ((-1, "leg_left"), (1, "leg_right")):
        rig.bone(name, "body", side * 52, -HIP[1])
    rig.bone("torso", "hips")
    for side, name in ((-1, "arm_left"), (1, "arm_right")):
        rig.bone(name, "torso", side * SHOULDER[0], -SHOULDER[1] + HIP[1])
    rig.bone("head", "torso", 0, -NECK[1] + HIP[1])
    for side, name in ((-1, "eye_left"), (1, "eye_right")):
        rig.bone(name, "head", side * EYE[0], -EYE[1] + NECK[1])
    rig.bone("mouth", "head", 0, -MOUTH[1] + NECK[1])

    def add(slot, bone, markup, box, pivot):
        # Markup is in body units (y down); the region is drawn about the bone's pivot.
        px, py = pivot
        rig.slot(slot, bone, rig.region(slot, art.group(markup, -px, -py), (box[0] - px, box[1] - py,
                                                                            box[2] - px, box[3] - py)))

    add("hair_back", "head", _hair_back(), (-248, -1046, 248, -650), NECK)
    for side, name in ((-1, "leg_left"), (1, "leg_right")):
        add(name, name, _leg(side), (side * 52 - 80, -340, side * 52 + 80, 8), (side * 52, HIP[1]))
    add("torso", "torso", _torso(), (-172, -660, 172, -244), HIP)
    for side, name in ((-1, "arm_left"), (1, "arm_right")):
        sx = side * SHOULDER[0]
        add(name, name, _arm(side), (sx - 50, SHOULDER[1] - 62, sx + 50, SHOULDER[1] + 260), (sx, SHOULDER[1]))
    add("head", "head", _head(), (-190, -980, 190, -636), NECK)
    add("hat", "head", _hat(), (-246, -1108, 246, -906), NECK)
    for side, name in ((-1, "eye_left"), (1, "eye_right")):
        ex = side * EYE[0]
        add(name, name, _eye(side, False), (ex - 40, EYE[1] - 48, ex + 40, EYE[1] + 48), (ex, EYE[1]))
        closed = art.group(_eye(side, True), -ex, -EYE[1])
        rig.add_attachment(name, "closed", rig.region(f"{name}_closed", closed, (-40, -32, 40, 14)))
    add("mouth", "mouth", MOUTHS["mouth"], (-48, -760, 48, -700), MOUTH)
    for shape in ("open", "round"):
        rig.add_attachment("mouth", shape, rig.region(f"mouth_{shape}", art.group(MOUTHS[shape], -MOUTH[0], -MOUTH[1]),
                                                      (-50, -20, 50, 70)))
    rig.motions += [hello(), talking(), quiet()]
    return rig


def hello():
    m = Motion("Animation_1")
    m.translate("body", [(0, 0, 0), (0.15, 0, -20), (0.4, 0, 70), (0.65, 0, 0), (1.0, 0, 0)])
    m.rotate("arm_right", [(0, 0), (0.3, 150), (0.5, 125), (0.7, 150), (1.0, 0)])
    m.rotate("head", [(0, 0), (0.4, -5), (1.0, 0)])
    m.attachment("mouth", [(0, "mouth"), (0.2, "open"), (0.8, "mouth")])
    return m


def talking():
    m = Motion("Animation_2")
    d = 1.2
    shapes = ["open", "round", "mouth", "open", "mouth", "round", "open", "mouth"]
    m.attachment("mouth", [(0, "mouth")] + [(0.08 + i * d / len(shapes), s) for i, s in enumerate(shapes)])
    m.rotate("head", [(0, 0), (0.3, 3), (0.9, -3), (d, 0)])
    m.rotate("arm_left", [(0, 0), (0.3, 40), (0.6, 25), (0.9, 40), (d, 0)])
    m.rotate("torso", [(0, 0), (d / 2, 1.5), (d, 0)])
    m.translate("body", [(0, 0, 0), (d / 2, 0, 6), (d, 0, 0)])
    return m


def quiet():
    m = Motion("Animation_7")
    m.attachment("mouth", [(0, "mouth")])
    m.translate("head", [(0, 0, 0), (0.25, 0, -14), (0.5, 0, 0), (0.8, 0, 0)])
    for eye in ("eye_left", "eye_right"):
        m.attachment(eye, [(0, eye), (0.2, "closed"), (0.55, eye)])
    return m


def rigs():
    return {"Popoup_Character": build}
