"""Spots spread evenly over parts of an animal's drawn body, for overlays that a child rubs or dabs.

Shapes are simple outlines inside each part (body units, y down), shrunk so that an overlay centred on
a spot stays on the fur; the eyes and the mouth are kept clear. Picking is farthest-point: each new spot
is the candidate farthest from those already taken, so the result is even and the same every run.
"""
import math

import animals

GRID = 6


def _inside_ellipse(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def shapes(n):
    """part name -> test(x, y) for points well inside that part."""
    h = animals.HEADS[n]
    sx, sy = animals.SHOULDER
    cy, rx, ry = h["cy"], h["rx"], h["ry"]
    tests = {
        "head": lambda x, y: _inside_ellipse(x, y, 0, cy, rx * 0.78, ry * 0.78),
        "torso": lambda x, y: _inside_ellipse(x, y, 0, -250, 140 * 0.8, 152 * 0.8),
    }
    for side, name in ((-1, "left"), (1, "right")):
        ax, ay = side * (sx + 40), sy + 80
        tests[f"arm_{name}"] = (lambda ax, ay: lambda x, y: _inside_ellipse(x, y, ax, ay, 30, 62))(ax, ay)
        lx = side * (animals.HIP_X + 4)
        tests[f"leg_{name}"] = (lambda lx: lambda x, y: _inside_ellipse(x, y, lx, -100, 36, 60))(lx)
    if n == 8:
        tests["neck"] = lambda x, y: abs(x) < 40 and -600 < y < -400
    return tests


def _clear_of_face(n, x, y, margin):
    h = animals.HEADS[n]
    ex, ey = h["eye"]
    mx, my = animals._mouth_at(n)
    eye_r = 48 * h["eye_k"] + margin
    return (math.hypot(x - ex, y - ey) > eye_r and math.hypot(x + ex, y - ey) > eye_r
            and math.hypot(x - mx, y - my) > 40 + margin)


def candidates(n, parts, keep=lambda x, y: True, margin=20):
    """(part, x, y) on a grid inside `parts` that pass `keep`; a point in several parts goes to the front one."""
    tests = shapes(n)
    order = [p for p in ("leg_left", "leg_right", "torso", "neck", "arm_left", "arm_right", "head") if p in tests]
    out = []
    x0, y0, x1, y1 = animals.bounds(n)
    for gy in range(int(y0), int(y1), GRID):
        for gx in range(int(x0), int(x1), GRID):
            owner = None
            for p in order:
                if tests[p](gx, gy):
                    owner = p
            if owner in parts and keep(gx, gy) and _clear_of_face(n, gx, gy, margin):
                out.append((owner, gx, gy))
    return out


def spread(points, count, start):
    """`count` of `points`, the first nearest to `start`, each next one farthest from those taken."""
    if len(points) < count:
        raise ValueError(f"only {len(points)} places for {count} spots")
    first = min(points, key=lambda p: (math.hypot(p[1] - start[0], p[2] - start[1]), p))
    taken = [first]
    gap = [math.hypot(p[1] - first[1], p[2] - first[2]) for p in points]
    while len(taken) < count:
        i = max(range(len(points)), key=lambda j: (gap[j], -j))
        taken.append(points[i])
        px, py = points[i][1], points[i][2]
        gap = [min(g, math.hypot(p[1] - px, p[2] - py)) for g, p in zip(gap, points)]
    return taken
