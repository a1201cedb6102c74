"""The bath rig of each animal, "BathViewAnimation%d": the animal with the bath game's overlays.

Overlays are slots with same-named bones on the part they sit on, all above the bath's water line:
"shampoo_%d" 1..7 foam on the head, "Shop_%d" 1..16 suds over the head, body and arms, "Dust_%d" 1..6
mud wholly on the body, "water_drop_%d" 1..18 drops all over. Foam, suds and drops start hidden; the
dirt is shown.
"""
import animal_items as items
import animals
from games import art
from games.art import group

import animal_layout
import spots
from animal_body import AnimalBody
from animal_moves import animal_motions
from rig import Rig

GROUPS = (  # slot format, picture, alpha in the setup pose; back to front
    ("Dust_%d", "dust", 1.0),
    ("Shop_%d", "suds", 0.0),
    ("shampoo_%d", "foam", 0.0),
    ("water_drop_%d", "drop", 0.0),
)
# picture -> (drawing, box around it in body units, number of variants)
MUD = 0.8  # the mud splats, smaller than drawn, so six fit on every animal's chest without piling up
DRAWINGS = {"dust": (lambda k, line: group(items.dust(k, line / MUD), scale=MUD), (-38, -27, 38, 27), 4),
            "suds": (items.suds, (-62, -50, 62, 46), 4), "foam": (items.foam, (-70, -56, 70, 52), 4),
            "drop": (lambda k, line: items.water_drop(line), (-22, -28, 22, 32), 1)}


def _regions(rig, k, line):
    names = {}
    for kind, (draw, (x0, y0, x1, y1), variants) in DRAWINGS.items():
        for v in range(variants):
            names[(kind, v)] = rig.region(f"{kind}_{v}", group(draw(v, line=line), scale=k),
                                          (k * x0, k * y0, k * x1, k * y1))
    return names


BOB = 12  # body units the idle animation may lower an overlay by


def _on_body(n, parts, x, y, box):
    """The overlay's extreme points (its box's edge middles) all lie well inside the given parts."""
    tests = [t for p, t in spots.shapes(n).items() if p in parts]
    x0, y0, x1, y1 = box
    rim = ((x + x0, y), (x + x1, y), (x, y + y0), (x, y + y1), (x, y))
    return all(any(t(px, py) for t in tests) for px, py in rim)


def _places(n):
    """Spots (part, x, y) of each group, in body units: every overlay drawn wholly above the water."""
    h = animals.HEADS[n]
    water = animal_layout.bath_water_line(n)
    dry = {kind: (lambda y1: lambda x, y: y + y1 + BOB < water)(box[3]) for kind, (_, box, _) in DRAWINGS.items()}
    top = (0, h["cy"] - h["ry"])
    body_parts = {"head", "torso", "arm_left", "arm_right", "neck"}
    for above_eyes in (40, 0, -40, -80):  # the crown of the head, or lower where the eyes sit high
        crown = spots.candidates(n, {"head"}, lambda x, y: dry["foam"](x, y) and y < h["eye"][1] - above_eyes, margin=30)
        if len(crown) >= 40:
            break
    foam = spots.spread(crown, 7, top)
    body = spots.candidates(n, body_parts - {"head"}, dry["suds"], margin=10)
    if len(body) < 60:  # little of the body above the water: the cheeks and chin get suds too
        body += spots.candidates(n, {"head"}, lambda x, y: dry["suds"](x, y) and y > h["eye"][1] + 40, margin=40)
    suds = spots.spread(body, 16, (0, water))
    mud_box = DRAWINGS["dust"][1]
    muddy = spots.candidates(n, body_parts - {"head"},
                             lambda x, y: dry["dust"](x, y) and _on_body(n, body_parts - {"head"}, x, y, mud_box), margin=10)
    dust = spots.spread(muddy, 6, (-60, water))
    drops = spots.spread(spots.candidates(n, body_parts, dry["drop"], margin=0), 18, top)
    return {"Dust_%d": dust, "Shop_%d": suds, "shampoo_%d": foam, "water_drop_%d": drops}


def build(n):
    art._ids[0] = 0
    rig = Rig(f"BathViewAnimation{n}")
    at = animal_layout.bath(n)
    body = AnimalBody(rig, n, at)
    body.add_slots()
    regions = _regions(rig, at.scale, body.line)
    places = _places(n)
    for fmt, kind, alpha in GROUPS:
        variants = DRAWINGS[kind][2]
        for i, (part, x, y) in enumerate(places[fmt], start=1):
            name = body.spot_bone(fmt % i, part, x, y)
            rig.slot(name, name, regions[(kind, i % variants)], alpha=alpha)
    rig.motions += animal_motions(body)
    return rig


def rigs():
    return {f"BathViewAnimation{n}": (lambda n=n: build(n)) for n in range(1, 11)}
