"""The building blocks of a skeleton rig: bones, slots, region pictures, attachments and keyed animations.

A rig source module defines `rigs()` returning {skeleton name: Rig}; tools/skeletons/build_skeletons.py
turns each Rig into "NAME.json", "NAME.atlas" and the atlas page pictures (formats in docs/formats.md).

Coordinates: skeleton units, y up, origin at the skeleton's origin; one unit is one atlas pixel.
Region pictures are SVG drawn y down around their own origin; a region box is (x0, y0, x1, y1) in those
y-down units. Setup bones carry no rotation or scale, so every attachment is drawn upright in setup.
"""
import math
from dataclasses import dataclass, field

EASE = [0.42, 0, 0.58, 1]  # the default curve between keys: slow in and out, so loops meet smoothly


@dataclass(frozen=True)
class Region:
    body: str
    box: tuple[float, float, float, float]

    @property
    def width(self):
        return self.box[2] - self.box[0]

    @property
    def height(self):
        return self.box[3] - self.box[1]


@dataclass
class Bone:
    name: str
    parent: str | None
    x: float
    y: float


@dataclass
class Slot:
    name: str
    bone: str
    alpha: float = 1.0
    attachment: str | None = None
    # attachment name -> (region name, x, y): the region's origin at (x, y) from the bone, y up
    attachments: dict = field(default_factory=dict)


def _num(v):
    r = round(float(v), 2)
    return int(r) if r == int(r) else r


class Motion:
    """One animation: keys per bone property and per slot, each key (time, values..., curve)."""

    def __init__(self, name):
        self.name = name
        self.bones = {}
        self.slots = {}

    def _keys(self, table, target, kind, keys):
        table.setdefault(target, {})[kind] = keys
        return self

    def rotate(self, bone, keys):
        """keys: [(time, degrees)] relative to the setup rotation, counter-clockwise."""
        return self._keys(self.bones, bone, "rotate", keys)

    def translate(self, bone, keys):
        """keys: [(time, dx, dy)] from the setup position, in the parent's units."""
        return self._keys(self.bones, bone, "translate", keys)

    def scale(self, bone, keys):
        """keys: [(time, sx, sy)] multiplying the setup scale."""
        return self._keys(self.bones, bone, "scale", keys)

    def attachment(self, slot, keys):
        """keys: [(time, attachment name or None)]."""
        return self._keys(self.slots, slot, "attachment", keys)

    def color(self, slot, keys):
        """keys: [(time, "rrggbbaa")]."""
        return self._keys(self.slots, slot, "color", keys)

    def duration(self):
        times = [k[0] for table in (self.bones, self.slots) for kinds in table.values()
                 for keys in kinds.values() for k in keys]
        return max(times) if times else 0

    def json(self):
        out = {}
        fields = {"rotate": ("angle",), "translate": ("x", "y"), "scale": ("x", "y")}
        if self.bones:
            out["bones"] = {}
            for bone, kinds in self.bones.items():
                out["bones"][bone] = {}
                for kind, keys in kinds.items():
                    entries = []
                    for key in keys:
                        entry = {"time": _num(key[0])}
                        entry.update({f: _num(v) for f, v in zip(fields[kind], key[1:])})
                        entry["curve"] = key[len(fields[kind]) + 1] if len(key) > len(fields[kind]) + 1 else EASE
                        entries.append(entry)
                    entries[-1].pop("curve")
                    out["bones"][bone][kind] = entries
        if self.slots:
            out["slots"] = {}
            for slot, kinds in self.slots.items():
                out["slots"][slot] = {}
                for kind, keys in kinds.items():
                    field_name = "name" if kind == "attachment" else "color"
                    out["slots"][slot][kind] = [{"time": _num(t), field_name: v} for t, v in keys]
        return out


class Rig:
    def __init__(self, name):
        self.name = name
        self.bones: list[Bone] = []
        self.slots: list[Slot] = []
        self.regions: dict[str, Region] = {}
        self.motions: list[Motion] = []
        self._bone_names = {}

    # -- structure

    def bone(self, name, parent=None, x=0.0, y=0.0):
        """A bone at (x, y) from its parent (skeleton space for a root), y up."""
        if name in self._bone_names:
            raise ValueError(f"{self.name}: bone '{name}' twice")
        if parent is not None and parent not in self._bone_names:
            raise ValueError(f"{self.name}: bone '{name}' has no parent '{parent}' yet")
        bone = Bone(name, parent, x, y)
        self.bones.append(bone)
        self._bone_names[name] = bone
        return bone

    def has_bone(self, name):
        return name in self._bone_names

    def world(self, name):
        """The setup position of a bone in skeleton space."""
        x = y = 0.0
        while name is not None:
            b = self._bone_names[name]
            x, y, name = x + b.x, y + b.y, b.parent
        return x, y

    def region(self, name, body, box):
        """A picture for attachments; its box is widened to whole units, which are atlas pixels."""
        box = (math.floor(box[0]) - 1, math.floor(box[1]) - 1, math.ceil(box[2]) + 1, math.ceil(box[3]) + 1)
        if name in self.regions and self.regions[name] != Region(body, box):
            raise ValueError(f"{self.name}: region '{name}' drawn twice differently")
        self.regions[name] = Region(body, box)
        return name

    def slot(self, name, bone, region=None, x=0.0, y=0.0, alpha=1.0):
        """A slot on `bone` showing `region` (also the attachment's name) with its origin at (x, y)."""
        if any(s.name == name for s in self.slots):
            raise ValueError(f"{self.name}: slot '{name}' twice")
        if bone not in self._bone_names:
            raise ValueError(f"{self.name}: slot '{name}' on missing bone '{bone}'")
        s = Slot(name, bone, alpha)
        if region is not None:
            s.attachments[region] = (region, x, y)
            s.attachment = region
        self.slots.append(s)
        return s

    def add_attachment(self, slot, name, region, x=0.0, y=0.0):
        """Another picture the slot can show (eye and mouth variants)."""
        next(s for s in self.slots if s.name == slot).attachments[name] = (region, x, y)

    # -- output

    def setup_box(self):
        """The box (x0, y0, x1, y1), y up, of the attachments shown in the setup pose."""
        xs, ys = [], []
        for s in self.slots:
            if s.attachment is None or s.alpha <= 0:
                continue
            region, ax, ay = s.attachments[s.attachment]
            bx, by = self.world(s.bone)
            x0, y0, x1, y1 = self.regions[region].box
            xs += [bx + ax + x0, bx + ax + x1]
            ys += [by + ay - y1, by + ay - y0]
        return (min(xs), min(ys), max(xs), max(ys)) if xs else (0, 0, 0, 0)

    def json(self):
        x0, y0, x1, y1 = self.setup_box()
        bones = []
        for b in self.bones:
            entry = {"name": b.name}
            if b.parent is not None:
                entry["parent"] = b.parent
            if b.x:
                entry["x"] = _num(b.x)
            if b.y:
                entry["y"] = _num(b.y)
            bones.append(entry)
        slots, skin = [], {}
        for s in self.slots:
            entry = {"name": s.name, "bone": s.bone}
            if s.alpha != 1:
                entry["color"] = "ffffff" + f"{round(s.alpha * 255):02x}"
            if s.attachment is not None:
                entry["attachment"] = s.attachment
            slots.append(entry)
            if s.attachments:
                skin[s.name] = {}
                for name, (region, ax, ay) in s.attachments.items():
                    r = self.regions[region]
                    a = {}
                    if region != name:
                        a["path"] = region
                    a["x"] = _num(ax + (r.box[0] + r.box[2]) / 2)
                    a["y"] = _num(ay - (r.box[1] + r.box[3]) / 2)
                    a["width"] = _num(r.width)
                    a["height"] = _num(r.height)
                    skin[s.name][name] = a
        return {
            "skeleton": {"x": _num(x0), "y": _num(y0), "width": _num(x1 - x0), "height": _num(y1 - y0)},
            "bones": bones,
            "slots": slots,
            "skins": {"default": skin},
            "animations": {m.name: m.json() for m in self.motions},
        }
