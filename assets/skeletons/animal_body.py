"""The animal's own bones and slots, from the parts of animals.py, shared by the bath and clinic rigs.

Bones: "root" at the skeleton origin; "body" between the feet (the whole animal hops, sways and turns
about it); the legs hang from "body" so the feet stay put when the torso leans; every other part hangs
from the part it moves with ("torso" carries arms, tail, neck and head; "head" carries ears, eyes, mouth,
mane, trunk and horns). Each part's bone sits on its pivot (hip, shoulder, neck, ear root, eye centre).
The eye slots also hold "closed" (blink, joy) pictures and the mouth slot "open" and "chew" ones.
"""
import animals
from games.art import group

LEGS = ("leg_left", "leg_right")


def _scaled(part, k):
    x0, y0, x1, y1 = part.box
    return group(part.body, scale=k), (k * x0, k * y0, k * x1, k * y1)


class AnimalBody:
    """Adds animal n, placed by `placement`, to `rig`; overlays are added later with `spot_bone`."""

    def __init__(self, rig, n, placement):
        self.rig, self.n, self.at = rig, n, placement
        self.line = 6 / placement.scale
        self.parts = {p.name: p for p in animals.parts(n, self.line)}
        self.slot_index = {}
        rig.bone("root")
        rig.bone("body", "root", placement.x, placement.y)
        pending = list(self.parts.values())
        while pending:  # parents before children
            for p in list(pending):
                parent = "body" if p.parent is None or p.name in LEGS else p.parent
                if not rig.has_bone(parent):
                    continue
                px, py = self._pivot(parent)
                x, y = placement.point(*p.pivot)
                rig.bone(p.name, parent, x - px, y - py)
                pending.remove(p)

    def _pivot(self, bone):
        if bone == "body":
            return self.at.x, self.at.y
        return self.at.point(*self.parts[bone].pivot)

    def add_slots(self, after=None):
        """The part slots in draw order; `after(part name)` may add slots right after a part's."""
        variants = {"eye_left": ("eyes", ("closed",)), "eye_right": ("eyes", ("closed",)),
                    "mouth": ("mouth", ("open", "chew"))}
        drawn = {(kind, name): {p.name: p for p in animals.parts(self.n, self.line, **{kind: name})}
                 for kind, names in set(variants.values()) for name in names}
        for p in self.parts.values():
            body, box = _scaled(p, self.at.scale)
            self.rig.slot(p.name, p.name, self.rig.region(p.name, body, box))
            kind, names = variants.get(p.name, (None, ()))
            for name in names:
                vbody, vbox = _scaled(drawn[(kind, name)][p.name], self.at.scale)
                self.rig.add_attachment(p.name, name, self.rig.region(f"{p.name}_{name}", vbody, vbox))
            if after:
                after(p.name)

    def has(self, part):
        return part in self.parts

    def spot_bone(self, name, part, bx, by):
        """A bone named `name` on `part` at the body point (bx, by)."""
        px, py = self.at.point(*self.parts[part].pivot)
        x, y = self.at.point(bx, by)
        self.rig.bone(name, part, x - px, y - py)
        return name
