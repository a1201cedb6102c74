"""The animals' animations, the same moves for every animal, keyed on the bones of animal_body.

Every animation starts and ends in the setup pose, so any of them can follow any other without a
jump, and the looping ones meet themselves smoothly. None keys an overlay slot.
  Animation_1  idle, looped: breathing, a head tilt, a tail wag, an ear twitch, a blink
  Animation_2  a wave of the right arm with a smile
  Animation_3  a happy hop with both arms up
  Dance_1..4   looped dances: sway with arms in turn; jumps; a twist with kicks; clap and spin
  Eating       head nods while chewing
Rotations are degrees counter-clockwise; the viewer's right arm rises with positive angles.
"""
from rig import Motion


def _blink(m, at, length=0.15):
    for eye in ("eye_left", "eye_right"):
        m.attachment(eye, [(0, eye), (at, "closed"), (at + length, eye)])


def _eyes_closed(m, start, stop):
    for eye in ("eye_left", "eye_right"):
        m.attachment(eye, [(0, eye), (start, "closed"), (stop, eye)])


def _mouth(m, keys):
    m.attachment("mouth", [(0, "mouth")] + keys)


def idle(body):
    m = Motion("Animation_1")
    d = 2.4
    m.scale("torso", [(0, 1, 1), (d / 2, 1.0, 1.025), (d, 1, 1)])
    m.rotate("head", [(0, 0), (0.6, 2.5), (1.8, -2.5), (d, 0)])
    m.rotate("arm_left", [(0, 0), (d / 2, -3), (d, 0)])
    m.rotate("arm_right", [(0, 0), (d / 2, 3), (d, 0)])
    m.rotate("tail", [(0, 0), (0.6, 10), (1.8, -10), (d, 0)])
    m.rotate("ear_left", [(0, 0), (1.0, 0), (1.1, -8), (1.25, 0), (d, 0)])
    m.rotate("ear_right", [(0, 0), (1.6, 0), (1.7, 8), (1.85, 0), (d, 0)])
    if body.has("trunk"):
        m.rotate("trunk", [(0, 0), (0.8, 6), (1.8, -4), (d, 0)])
    if body.has("neck"):
        m.rotate("neck", [(0, 0), (0.6, 1.5), (1.8, -1.5), (d, 0)])
    _blink(m, 1.95)
    m.attachment("mouth", [(0, "mouth"), (d, "mouth")])
    return m


def wave(body):
    m = Motion("Animation_2")
    m.rotate("arm_right", [(0, 0), (0.4, 118), (0.7, 92), (1.0, 118), (1.3, 92), (1.6, 118), (2.0, 0)])
    m.rotate("arm_left", [(0, 0), (0.5, -8), (1.6, -8), (2.0, 0)])
    m.rotate("head", [(0, 0), (0.4, -4), (1.6, -4), (2.0, 0)])
    m.rotate("tail", [(0, 0), (0.5, 14), (1.0, -10), (1.5, 14), (2.0, 0)])
    _mouth(m, [(0.3, "open"), (1.7, "mouth")])
    return m


def hop(body):
    m = Motion("Animation_3")
    m.translate("body", [(0, 0, 0), (0.25, 0, -12), (0.55, 0, 60), (0.85, 0, 0), (1.0, 0, -10), (1.2, 0, 0),
                         (1.6, 0, 0)])
    m.scale("body", [(0, 1, 1), (0.25, 1.05, 0.94), (0.55, 0.97, 1.04), (0.85, 1, 1), (1.0, 1.04, 0.96),
                     (1.2, 1, 1), (1.6, 1, 1)])
    m.rotate("arm_right", [(0, 0), (0.25, 0), (0.55, 110), (0.95, 30), (1.6, 0)])
    m.rotate("arm_left", [(0, 0), (0.25, 0), (0.55, -110), (0.95, -30), (1.6, 0)])
    m.rotate("leg_left", [(0, 0), (0.55, -8), (0.85, 0), (1.6, 0)])
    m.rotate("leg_right", [(0, 0), (0.55, 8), (0.85, 0), (1.6, 0)])
    _eyes_closed(m, 0.4, 1.2)
    _mouth(m, [(0.3, "open"), (1.3, "mouth")])
    return m


def sway_dance(body):
    m = Motion("Dance_1")
    m.rotate("body", [(0, 0), (0.5, 7), (1.0, 0), (1.5, -7), (2.0, 0)])
    m.rotate("head", [(0, 0), (0.5, -6), (1.0, 0), (1.5, 6), (2.0, 0)])
    m.rotate("arm_right", [(0, 0), (0.5, 115), (1.0, 20), (1.5, 40), (2.0, 0)])
    m.rotate("arm_left", [(0, 0), (0.5, -40), (1.0, -20), (1.5, -115), (2.0, 0)])
    m.rotate("tail", [(0, 0), (0.5, -15), (1.0, 0), (1.5, 15), (2.0, 0)])
    m.translate("body", [(0, 0, 0), (0.25, 0, 14), (0.5, 0, 0), (0.75, 0, 14), (1.0, 0, 0), (1.25, 0, 14),
                         (1.5, 0, 0), (1.75, 0, 14), (2.0, 0, 0)])
    _mouth(m, [(0.1, "open"), (1.9, "mouth")])
    return m


def jump_dance(body):
    m = Motion("Dance_2")
    m.translate("body", [(0, 0, 0), (0.2, 0, -14), (0.4, 0, 55), (0.6, 0, 0), (0.8, 0, -14), (1.0, 0, 55),
                         (1.2, 0, 0), (1.6, 0, 0)])
    m.rotate("arm_right", [(0, 0), (0.4, 118), (0.6, 90), (1.0, 118), (1.2, 90), (1.6, 0)])
    m.rotate("arm_left", [(0, 0), (0.4, -118), (0.6, -90), (1.0, -118), (1.2, -90), (1.6, 0)])
    m.rotate("leg_left", [(0, 0), (0.4, -14), (0.6, 0), (1.6, 0)])
    m.rotate("leg_right", [(0, 0), (1.0, 14), (1.2, 0), (1.6, 0)])
    m.rotate("head", [(0, 0), (0.4, 5), (1.0, -5), (1.6, 0)])
    _eyes_closed(m, 0.3, 1.3)
    _mouth(m, [(0.2, "open"), (1.4, "mouth")])
    return m


def twist_dance(body):
    m = Motion("Dance_3")
    m.rotate("torso", [(0, 0), (0.3, 10), (0.6, 0), (0.9, -10), (1.2, 0)])
    m.rotate("head", [(0, 0), (0.3, -8), (0.6, 0), (0.9, 8), (1.2, 0)])
    m.rotate("leg_left", [(0, 0), (0.3, -24), (0.6, 0), (1.2, 0)])
    m.rotate("leg_right", [(0, 0), (0.6, 0), (0.9, 24), (1.2, 0)])
    m.rotate("arm_right", [(0, 0), (0.3, 60), (0.6, 10), (0.9, 100), (1.2, 0)])
    m.rotate("arm_left", [(0, 0), (0.3, -100), (0.6, -10), (0.9, -60), (1.2, 0)])
    m.translate("body", [(0, 0, 0), (0.3, 0, 16), (0.6, 0, 0), (0.9, 0, 16), (1.2, 0, 0)])
    m.rotate("tail", [(0, 0), (0.3, 18), (0.9, -18), (1.2, 0)])
    _mouth(m, [(0.1, "open"), (1.1, "mouth")])
    return m


def spin_dance(body):
    m = Motion("Dance_4")
    m.scale("body", [(0, 1, 1), (0.25, 1.06, 0.9), (0.5, 1, 1), (1.0, 1, 1), (1.25, 0.05, 1.02), (1.5, -1, 1),
                     (1.75, 0.05, 1.02), (2.0, 1, 1)])
    m.rotate("arm_right", [(0, 0), (0.25, 120), (0.5, 95), (0.75, 120), (1.0, 20), (1.5, 60), (2.0, 0)])
    m.rotate("arm_left", [(0, 0), (0.25, -120), (0.5, -95), (0.75, -120), (1.0, -20), (1.5, -60), (2.0, 0)])
    m.translate("body", [(0, 0, 0), (0.25, 0, -10), (0.5, 0, 0), (1.0, 0, 0), (1.5, 0, 30), (2.0, 0, 0)])
    m.rotate("head", [(0, 0), (0.25, 6), (0.75, -6), (1.0, 0), (2.0, 0)])
    _eyes_closed(m, 0.2, 0.9)
    _mouth(m, [(0.1, "open"), (1.9, "mouth")])
    return m


def eating(body):
    m = Motion("Eating")
    m.translate("head", [(0, 0, 0), (0.2, 0, -16), (0.4, 0, 0), (0.6, 0, -16), (0.8, 0, 0), (1.0, 0, -16),
                         (1.2, 0, 0)])
    m.rotate("head", [(0, 0), (0.3, 3), (0.7, -3), (1.2, 0)])
    m.rotate("arm_right", [(0, 0), (0.3, -18), (0.9, -18), (1.2, 0)])
    m.rotate("arm_left", [(0, 0), (0.3, 18), (0.9, 18), (1.2, 0)])
    _mouth(m, [(0.1, "chew"), (0.3, "mouth"), (0.5, "chew"), (0.7, "mouth"), (0.9, "chew"), (1.1, "mouth")])
    _eyes_closed(m, 0.5, 1.0)
    return m


def animal_motions(body):
    """All animations in the order the skeleton lists them."""
    return [f(body) for f in (idle, wave, hop, sway_dance, jump_dance, twist_dance, spin_dance, eating)]
