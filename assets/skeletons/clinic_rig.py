"""The clinic rig of each animal, "Clinic_Animal%d": the animal with its injuries, their treatments, the
hint arrows and the dress-up items.

Slots and their same-named bones, on the part they sit on:
  "Injury/0".."Injury/3"   dirty spots (shown)         "Injury/4"  a spare dirty spot (hidden)
  "Injury/5".."Injury/7"   thorns (shown)              "Injury/8"  the bruise (shown), on the head
  "Injury/9".."Injury/11"  ointment on the cut it treats (hidden)
  "Injury/Cut_1".."_3"     cuts (shown); "Injury/Bandage/c/d" (hidden) ride on the bone of cut c
  "Arrow/0".."Arrow/11", "Arrow/Cut_c", "Arrow/Bandage/c/1"   hint arrows above their target (hidden)
  "Dressup/Cap/1..5", "Dressup/Goggles/1..5", "Dressup/Belt/1..5"   items (hidden) on the marker bones
                           "Dressup/Cap/1" (top of the head), "Dressup/Goggles/1" (eyes), "Dressup/Belt/1"
The game reads a hit point at a bone plus an offset: thorns (10, -20), spots (40, -30), ointment (0, -30),
cuts (0, 0). Each bone sits that offset away from the middle of its picture, so the hit point is where the
child sees the thorn, the spot or the cut.
"""
import math

import animal_items as items
import animals
from games import art, clinic, dressup
from games.art import group

import animal_layout
import animal_body
from animal_body import AnimalBody
from animal_moves import animal_motions
from rig import Rig

# Degrees the upper body leans to the right, about the hips, for animals whose bruise (fixed by the
# clinic's layout far up on the right) would otherwise leave them standing at the end of the mat.
LEAN = {6: 14, 9: 22}
# Degrees each ear turns outwards in the setup pose, so that tall ears above a bruise high on the head
# stay under the top edge of the clinic.
EAR_TILT = {9: 48}
HIP = (0, animals.HIP_Y)

HIT_OFFSETS = {"thorn": (10, -20), "dirt": (40, -30), "ointment": (0, -30), "cut": (0, 0)}
# Visual middle of the thorn picture from its pivot (body units, y down): the spike leans up and left.
THORN_MIDDLE = (-22, -26)
BANDAGE_SCALE = 0.75
ARROW_LIFT = 46  # body units from a target's middle up to its arrow's tip

# Injury places: (part, body x, body y). Anchors come from animals.anchors(n).
def _places(n):
    a = animals.anchors(n)
    h = animals.HEADS[n]
    ex, ey = h["eye"]
    bruise_x, _ = animal_layout.clinic_bruise(n)
    cheek = (-1 if bruise_x > 0 else 1) * (ex + 40), ey + 80
    at = lambda name, dx=0, dy=0: (a[name].part, a[name].x + dx, a[name].y + dy)
    return {
        "dirt": [("torso", -60, -330), ("torso", 72, -205), ("head",) + cheek, at("shoulder_right", 4, 14)],
        "spare": ("torso", 0, -150),
        "thorn": [at("paw_right"), at("knee_left"), at("elbow_left", -4, 0)],
        "cut": [at("shoulder_left", -2, 18), at("knee_right", 2, -6), ("torso", 50, -305)],
    }


def _ointment_cut(n, k):
    """The cut that ointment overlay k (9..11) treats."""
    return ({9: 2, 10: 1, 11: 3} if n == 1 else {9: 1, 10: 2, 11: 3})[k]


def _leaned(n, point):
    """A body point (y down) of the upper body after the lean about the hips."""
    a = math.radians(LEAN.get(n, 0))
    dx, dy = point[0] - HIP[0], HIP[1] - point[1]  # y up from the hips
    x, y = dx * math.cos(a) + dy * math.sin(a), -dx * math.sin(a) + dy * math.cos(a)
    return HIP[0] + x, HIP[1] - y


class LeaningRig(Rig):
    """A rig whose torso bone leans clockwise by `lean` degrees and whose ears turn outwards by `ear_tilt`
    degrees in the setup pose."""

    def __init__(self, name, lean, ear_tilt=0):
        super().__init__(name)
        self.lean, self.ear_tilt = lean, ear_tilt

    def json(self):
        out = super().json()
        # the ears turn against the lean too, so both point outwards by the same angle
        turns = {"torso": -self.lean, "ear_left": self.ear_tilt + self.lean, "ear_right": -self.ear_tilt + self.lean}
        for b in out["bones"]:
            if turns.get(b["name"]):
                b["rotation"] = turns[b["name"]]
        return out


class ClinicRig:
    def __init__(self, n):
        art._ids[0] = 0
        self.n = n
        self.rig = LeaningRig(f"Clinic_Animal{n}", LEAN.get(n, 0), EAR_TILT.get(n, 0))
        self.at = animal_layout.clinic(n, _leaned(n, animal_layout.clinic_bruise(n)))
        self.body = AnimalBody(self.rig, n, self.at)
        self.k = self.at.scale
        self.line = 6 / self.k
        self.places = _places(n)
        self.arrows = []

    def _region(self, name, markup, box, scale=1.0):
        s = self.k * scale
        return self.rig.region(name, group(markup, scale=s), tuple(v * s for v in box))

    def dress_up(self):
        n, a, h = self.n, animals.anchors(self.n), animals.HEADS[self.n]
        for kind, anchor in (("Cap", "cap"), ("Goggles", "goggles"), ("Belt", "belt")):
            self.body.spot_bone(f"Dressup/{kind}/1", a[anchor].part, a[anchor].x, a[anchor].y)
        width = animals.head_width(n)
        gap = 2 * h["eye"][0]
        caps = {k: self._region(f"cap_{k}", items.cap(k, width, self.line),
                                (-width * 0.75, -width * (dressup.CAP_HEIGHT[k] + 8) / 350, width * 0.75, width * 0.15))
                for k in range(1, 6)}
        goggles = {k: self._region(f"goggles_{k}", items.goggles(k, gap, self.line),
                                   (-gap * 1.25, -gap * 0.62, gap * 1.25, gap * 0.62)) for k in range(1, 6)}
        belts = {k: self._region(f"belt_{k}", items.belt(k, 290, self.line), (-152, -30, 152, 56))
                 for k in range(1, 6)}
        return caps, goggles, belts

    def build(self):
        rig, body = self.rig, self.body
        caps, goggles, belts = self.dress_up()

        def after(part):
            if part == "torso":
                for k in range(1, 6):
                    rig.slot(f"Dressup/Belt/{k}", "Dressup/Belt/1", belts[k], alpha=0)

        body.add_slots(after)
        for kind, regions in (("Goggles", goggles), ("Cap", caps)):
            for k in range(1, 6):
                rig.slot(f"Dressup/{kind}/{k}", f"Dressup/{kind}/1", regions[k], alpha=0)
        self.injuries()
        rig.motions += animal_motions(body)
        self.bob_arrows(next(m for m in rig.motions if m.name == "Animation_1"))
        return rig

    def injuries(self):
        rig, n, p = self.rig, self.n, self.places
        dirt = [self._region(f"dirt_{k}", items.dirt(k, self.line), (-54, -44, 54, 44)) for k in range(4)]
        thorn = self._region("thorn", clinic.thorn(self.line), (-58, -64, 18, 14))
        bruise = self._region("bruise", clinic.bruise(self.line), (-44, -36, 44, 36))
        cut = self._region("cut", items.cut(self.line), (-54, -26, 54, 26))
        ointment = self._region("ointment", items.ointment(self.line), (-52, -36, 52, 36))
        bandages = {d: self._region(f"bandage_{d}", items.bandage(d, self.line), (-68, -28, 68, 28), BANDAGE_SCALE)
                    for d in range(1, 9)}
        arrow = self._region("arrow", items.hint_arrow(self.line), (-44, -96, 44, 4))
        middles = {}
        for k, place in enumerate(p["dirt"]):
            middles[k] = self._place(f"Injury/{k}", place, "dirt", dirt[k], 1.0)
        middles[4] = self._place("Injury/4", p["spare"], "dirt", dirt[1], 0.0)
        for k, place in zip((5, 6, 7), p["thorn"]):
            part, x, y = place
            tx, ty = THORN_MIDDLE
            middles[k] = self._place(f"Injury/{k}", (part, x + tx, y + ty), "thorn", thorn, 1.0,
                                     picture_at=(-tx * self.k, ty * self.k))
        bx, by = animal_layout.clinic_bruise(n)
        middles[8] = self._place("Injury/8", ("head", bx, by), None, bruise, 1.0)
        cuts = {}
        for c, place in enumerate(p["cut"], start=1):
            cuts[c] = self._place(f"Injury/Cut_{c}", place, "cut", cut, 1.0)
        for c in range(1, 4):
            for d in range(1, 9):
                rig.slot(f"Injury/Bandage/{c}/{d}", f"Injury/Cut_{c}", bandages[d], alpha=0)
        for k in (9, 10, 11):
            middles[k] = self._place(f"Injury/{k}", cuts[_ointment_cut(n, k)], "ointment", ointment, 0.0)
        for k in range(12):
            self._arrow(f"Arrow/{k}", middles[k], arrow)
        for c in range(1, 4):
            self._arrow(f"Arrow/Cut_{c}", cuts[c], arrow)
            self._arrow(f"Arrow/Bandage/{c}/1", cuts[c], arrow)

    def _place(self, name, place, kind, region, alpha, picture_at=(0, 0)):
        """Slot and same-named bone for a picture whose middle is at the body point `place`; the bone sits
        the game's hit offset away from it. Returns the middle as a place."""
        part, x, y = place
        dx, dy = self._local(part, *(HIT_OFFSETS[kind] if kind else (0, 0)))
        mx, my = self.at.point(x, y)
        px, py = self.at.point(*self.body.parts[part].pivot)
        self.rig.bone(name, part, mx - dx - px, my - dy - py)
        self.rig.slot(name, name, region, dx + picture_at[0], dy + picture_at[1], alpha=alpha)
        return place

    def _local(self, part, dx, dy):
        """A skeleton-space offset (the game's hit offset) in the frame of `part`: the upper body leans,
        the legs stand upright."""
        if part in animal_body.LEGS or not LEAN.get(self.n):
            return dx, dy
        a = math.radians(LEAN[self.n])
        return dx * math.cos(a) - dy * math.sin(a), dx * math.sin(a) + dy * math.cos(a)

    def _arrow(self, name, target, region):
        part, x, y = target
        self.body.spot_bone(name, part, x, y - ARROW_LIFT)
        self.rig.slot(name, name, region, alpha=0)
        self.arrows.append(name)

    def bob_arrows(self, idle):
        d = idle.duration()
        for name in self.arrows:
            idle.translate(name, [(0, 0, 0), (d / 4, 0, 14), (d / 2, 0, 0), (3 * d / 4, 0, 14), (d, 0, 0)])


def rigs():
    return {f"Clinic_Animal{n}": (lambda n=n: ClinicRig(n).build()) for n in range(1, 11)}
