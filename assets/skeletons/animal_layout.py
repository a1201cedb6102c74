"""Where each animal stands in its two rigs, so that it fits every game that shows it.

An animal is drawn from the parts of animals.py (body units, y down, feet at the origin) at `scale` k,
with the point between its feet at (x, y) of skeleton space: skeleton = (x + k * bx, y - k * by).

The clinic rig ("Clinic_Animal%d": clinic, dress-up, cage, dance) puts the bruise exactly where the
clinic game lays its bruise area, on the head spot given below; the clinic shows the animal at 0.9 from
its stand point. The bath rig ("BathViewAnimation%d": bath, eating contest, title screen, level map)
keeps the legs inside the bath's pond (feet at y 152 or higher on screen), the whole head on screen in
the bath and above the eating contest's table, and centres the animal between the bath's head and body
hint points.
"""
from dataclasses import dataclass

CLINIC_SCALE = 0.9
CLINIC_STAND = {1: (118, 37), 2: (180, 2), 3: (208, 15), 4: (221, 24), 5: (169, 25), 6: (121, 20), 7: (196, 21),
                8: (193, 16), 9: (90, 31), 10: (147, 22)}
CLINIC_BRUISE_AREA = {1: (401, 561), 2: (579, 619), 3: (519, 583), 4: (449, 686), 5: (433, 539), 6: (751, 588),
                      7: (592, 627), 8: (577, 676), 9: (781, 675), 10: (515, 635)}

# Drawing scale and the bruise's spot on the head (body units): on a cheek or the forehead, clear of the
# eyes and the muzzle and with the whole bruise inside the head's outline, at the place that keeps the
# animal standing on the clinic's mat with its head, ears and mane on screen.
CLINIC_FIT = {1: (0.95, (-122, -510)), 2: (0.84, (52, -628)), 3: (0.88, (-105, -505)), 4: (0.84, (-22, -640)),
              5: (0.89, (-90, -516)), 6: (0.84, (94, -610)), 7: (0.88, (52, -635)), 8: (0.76, (24, -801)),
              9: (0.74, (-6, -700)), 10: (0.77, (14, -644))}

BATH_STAND = {1: (146, 73), 2: (222, 67), 3: (258, 60), 4: (251, 81), 5: (334, 176), 6: (288, 122), 7: (227, 61),
              8: (313, 129), 9: (282, 109), 10: (274, 125)}
BATH_SCALE = {n: 0.6 if n in (5, 6, 8, 9, 10) else 0.8 for n in range(1, 11)}
BATH_WATER_LINE = 255  # screen y of the front water's wave crests in the bath; overlays go above it

# Drawing scale and feet point of the bath rig.
BATH_FIT = {1: (0.87, (518, 99)), 2: (0.85, (411, 106)), 3: (0.95, (390, 115)), 4: (1.0, (328, 89)),
            5: (1.07, (441, -40)), 6: (0.95, (568, 50)), 7: (0.88, (437, 114)), 8: (0.8, (422, 38)),
            9: (0.88, (590, 72)), 10: (0.9, (481, 45))}


@dataclass(frozen=True)
class Placement:
    scale: float
    x: float
    y: float

    def point(self, bx, by):
        """A body point in skeleton space."""
        return self.x + self.scale * bx, self.y - self.scale * by


def clinic(n, spot=None):
    """The clinic placement; `spot` (body units) stands in for the bruise's spot where the rig moves it."""
    k, (bx, by) = CLINIC_FIT[n]
    if spot is not None:
        bx, by = spot
    (ax, ay), (px, py) = CLINIC_STAND[n], CLINIC_BRUISE_AREA[n]
    sx, sy = (px - ax) / CLINIC_SCALE, (py - ay) / CLINIC_SCALE
    return Placement(k, sx - k * bx, sy + k * by)


def clinic_bruise(n):
    return CLINIC_FIT[n][1]


def bath(n):
    k, (x, y) = BATH_FIT[n]
    return Placement(k, x, y)


def bath_water_line(n):
    """The body y (y down) above which the bath shows the animal."""
    (ax, ay), s, at = BATH_STAND[n], BATH_SCALE[n], bath(n)
    return -((BATH_WATER_LINE - ay) / s - at.y) / at.scale
