"""Jigsaw puzzle: the ten animal pictures and their pieces at the three difficulties.

The picture (708 x 528) is shown centred on (610, 379), so it covers x 256..964 and y 115..643 (y up).
It is cut into a 3 x 3, 4 x 3 or 4 x 4 grid; every inner edge carries a round knob as deep as 0.3 of the
cell across it, pointing into one of its two cells. The knobs point the way that brings each piece's
box centre closest to its target, and each board picture is then centred exactly on its target (an
even size, transparent around the piece), so that the pieces shown at their targets rebuild the
picture. Thumbnails are the same pieces fitted into 136 x 136: less than the 150 units between column
slots, and smaller than twice the 108 units that separate the closest targets, so a thumbnail dropped
on another piece's place never covers its own target.
"""
import itertools
import math

import animals
from games import art, scenery
from games.art import LINE, THIN, circle, ellipse, rect, path, polygon, group, darker, lighter, shine, blob, star_points, linear
from games.dens import DENS
from games.cage import THEMES
from games.scenery import centred, canvas, W, H
from style import Picture

PICTURE = (708, 528)
CENTRE = (610, 379)
LEFT, TOP = CENTRE[0] - PICTURE[0] // 2, H - (CENTRE[1] + PICTURE[1] // 2)   # picture corner, y down: (256, 125)
THUMB = 136
TAB = 0.3

DIFFICULTIES = {
    1: ("easy", 3, 3, [(374, 528), (610, 558), (847, 531), (408, 380), (611, 381), (810, 381),
                       (372, 232), (611, 205), (846, 233)], "Easy_Shadow.png"),
    2: ("normal", 4, 3, [(344, 531), (519, 556), (695, 530), (845, 557), (370, 382), (518, 382), (695, 382),
                         (873, 382), (342, 236), (517, 208), (695, 236), (844, 210)], "normal_Shadow.png"),
    3: ("hard", 4, 4, [(344, 559), (521, 579), (699, 559), (849, 579), (371, 445), (520, 444), (699, 445),
                       (875, 444), (343, 311), (521, 311), (699, 311), (850, 311), (370, 183), (521, 203),
                       (700, 182), (875, 203)], "Hard_Shadow.png"),
}


# ---------------------------------------------------------------------------------------------------
# Cutting

def _knob(p0, p1, depth):
    """Cubic segments from p0 to p1 with a knob bulging `depth` to the left of the direction of travel
    (negative depth bulges to the right)."""
    (x0, y0), (x1, y1) = p0, p1
    ux, uy = x1 - x0, y1 - y0
    nx, ny = uy, -ux
    ln = math.hypot(nx, ny)
    nx, ny = nx / ln, ny / ln

    def at(s, d):
        return (x0 + ux * s + nx * d * depth, y0 + uy * s + ny * d * depth)

    pts = [((0.36, 0), (0.42, 0.0), (0.40, 0.35), (0.36, 0.55)), ((0.36, 0.55), (0.30, 0.95), (0.44, 1.0), (0.5, 1.0)),
           ((0.5, 1.0), (0.56, 1.0), (0.70, 0.95), (0.64, 0.55)), ((0.64, 0.55), (0.60, 0.35), (0.58, 0.0), (0.64, 0))]
    segs = [(p0, at(0.12, 0), at(0.24, 0), at(0.36, 0))]
    segs += [tuple(at(*q) for q in seg) for seg in pts]
    segs.append((at(0.64, 0), at(0.76, 0), at(0.88, 0), p1))
    return segs


def _straight(p0, p1):
    return [(p0, p0, p1, p1)]


def _reverse(segs):
    return [(d, c, b, a) for a, b, c, d in reversed(segs)]


class Cut:
    """The pieces of one difficulty: outlines in picture coordinates (y down) and board placements."""

    def __init__(self, difficulty):
        self.prefix, self.cols, self.rows, targets, self.shadow = DIFFICULTIES[difficulty]
        self.cw, self.ch = PICTURE[0] / self.cols, PICTURE[1] / self.rows
        self.targets = [(x - LEFT, H - y - TOP) for x, y in targets]   # in picture coordinates, y down
        self.right_out, self.down_out = self._choose_knobs()

    def _piece(self, r, c):
        return r * self.cols + c

    def _choose_knobs(self):
        """right_out[r][c]: the knob between cells (r, c) and (r, c + 1) points right; down_out likewise."""
        tx, ty = TAB * self.cw, TAB * self.ch
        right = []
        for r in range(self.rows):
            best = None
            for combo in itertools.product((0, 1), repeat=self.cols - 1):
                err = 0
                for c in range(self.cols):
                    shift = (combo[c] if c < self.cols - 1 else 0) - (1 - combo[c - 1] if c > 0 else 0)
                    centre = (c + 0.5) * self.cw + shift * tx / 2
                    err += (centre - self.targets[self._piece(r, c)][0]) ** 2
                if best is None or err < best[0]:
                    best = (err, combo)
            right.append(best[1])
        down = [[0] * self.cols for _ in range(self.rows - 1)]
        for c in range(self.cols):
            best = None
            for combo in itertools.product((0, 1), repeat=self.rows - 1):
                err = 0
                for r in range(self.rows):
                    shift = (combo[r] if r < self.rows - 1 else 0) - (1 - combo[r - 1] if r > 0 else 0)
                    centre = (r + 0.5) * self.ch + shift * ty / 2
                    err += (centre - self.targets[self._piece(r, c)][1]) ** 2
                if best is None or err < best[0]:
                    best = (err, combo)
            for r in range(self.rows - 1):
                down[r][c] = best[1][r]
        return right, down

    def _corner(self, r, c):
        return (c * self.cw, r * self.ch)

    def _vertical_edge(self, r, c):
        """The edge on the left of cell (r, c), travelled downwards."""
        p0, p1 = self._corner(r, c), self._corner(r + 1, c)
        if c == 0 or c == self.cols:
            return _straight(p0, p1)
        # travelling down, "left of travel" is +x; the knob points right when right_out is set
        depth = TAB * self.cw * (1 if self.right_out[r][c - 1] else -1)
        return _knob(p0, p1, depth)

    def _horizontal_edge(self, r, c):
        """The edge on top of cell (r, c), travelled to the right."""
        p0, p1 = self._corner(r, c), self._corner(r, c + 1)
        if r == 0 or r == self.rows:
            return _straight(p0, p1)
        # travelling right, "left of travel" is -y (up); the knob points down when down_out is set
        depth = TAB * self.ch * (-1 if self.down_out[r - 1][c] else 1)
        return _knob(p0, p1, depth)

    def outline(self, n):
        """Path data of piece n (1-based) in picture coordinates, clockwise."""
        r, c = divmod(n - 1, self.cols)
        segs = (self._horizontal_edge(r, c) + self._vertical_edge(r, c + 1)
                + _reverse(self._horizontal_edge(r + 1, c)) + _reverse(self._vertical_edge(r, c)))
        d = f"M{segs[0][0][0]:.2f} {segs[0][0][1]:.2f}"
        for _, b, cc, e in segs:
            d += f" C{b[0]:.2f} {b[1]:.2f} {cc[0]:.2f} {cc[1]:.2f} {e[0]:.2f} {e[1]:.2f}"
        return d + " Z", segs

    def box(self, n):
        _, segs = self.outline(n)
        xs = [p[0] for s in segs for p in s]
        ys = [p[1] for s in segs for p in s]
        return min(xs), min(ys), max(xs), max(ys)

    def board_canvas(self, n):
        """Even width and height of the board picture centred on the target, holding the whole piece."""
        x0, y0, x1, y1 = self.box(n)
        tx, ty = self.targets[n - 1]
        hw = max(tx - x0, x1 - tx) + 2
        hh = max(ty - y0, y1 - ty) + 2
        return 2 * math.ceil(hw), 2 * math.ceil(hh)

    def count(self):
        return self.cols * self.rows


# ---------------------------------------------------------------------------------------------------
# Pictures of the animals

SCENE_THEME = {n: DENS[n].theme for n in DENS}


def _acacia(x, y, s):
    from games.cage import _acacia as acacia
    return group(acacia(s), x, y)


PROPS = {
    "forest": lambda n: group(scenery.pine(260), 90, 390) + group(scenery.pine(200, "#2b8a3e"), 640, 380)
    + group(scenery.mushroom(50), 560, 430),
    "savanna": lambda n: _acacia(110, 380, 0.8) + group(scenery.rock(130, seed=2), 620, 400),
    "jungle": lambda n: group(scenery.pond(220, 60), 590, 420) + group(scenery.tree(250, "#2f9e44", seed=7), 90, 390),
    "treetops": lambda n: group(scenery.tree(260, "#43a047", seed=3, apples="#ffe066"), 90, 390)
    + group(scenery.bush(150, "#2f9e44", seed=4, berries="#ff8fab"), 620, 400),
    "river": lambda n: group(scenery.pond(260, 70), 580, 440) + group(scenery.reeds(110), 660, 420)
    + group(scenery.tree(240, seed=5), 80, 390),
    "bamboo": lambda n: "".join(group(rect(x - 11, -250, 22, 250, "#8bd17c", LINE, r=8)
                                      + "".join(rect(x - 13, -k * 60, 26, 7, "#5fa84f", THIN, r=3) for k in range(1, 5)),
                                      0, 400) for x in (60, 110, 620, 670)),
    "rocks": lambda n: group(scenery.rock(200, seed=3), 110, 400) + group(scenery.rock(120, "#b8bcc6", seed=4), 620, 400),
    "plain": lambda n: _acacia(600, 380, 0.75) + group(scenery.bush(140, "#7cb342", seed=9), 90, 400),
    "grassland": lambda n: group(scenery.tree(240, seed=11), 600, 380)
    + "".join(scenery.grass_tuft(60 + i * 30, 420, 1.6, "#5cb83a") for i in range(4)),
    "autumn": lambda n: group(scenery.tree(260, "#f08c00", seed=13), 90, 390) + group(scenery.tree(200, "#e8590c", seed=14), 640, 380)
    + group(scenery.mushroom(46, "#ff6b6b"), 560, 440),
}


def scene(n):
    """The puzzle picture of animal n, 708 x 528."""
    w, h = PICTURE
    t = THEMES[SCENE_THEME[n]]
    gid = art.uid("psky")
    body = linear(gid, [(0, t["sky"][0]), (1, t["sky"][1])]) + f'<rect width="{w}" height="{h}" fill="url(#{gid})"/>'
    body += circle(600, 80, 46, "#ffe066", LINE) + group(scenery.cloud(150), 150, 90) + group(scenery.cloud(110), 420, 60)
    body += scenery.hills(w, 230, t["back"], 4, n, LINE, bottom=h)
    body += path(f"M-10 {h + 10} L-10 330 C200 300 500 350 {w + 10} 320 L{w + 10} {h + 10} Z", t["floor"], LINE)
    body += PROPS[SCENE_THEME[n]](n)
    body += "".join(group(scenery.flower(15, c, "#ffd43b", THIN, 26), x, y) for x, y, c in
                    ((60, 480, "#ff8fab"), (200, 500, "#ffffff"), (520, 490, "#ffe066"), (650, 500, "#b197fc"),
                     (470, 440, "#ff8fab")))
    x0, y0, x1, y1 = animals.bounds(n)
    k = 440 / (y1 - y0)
    body += ellipse(354, 500, 150, 20, "#2b1d14", 0, opacity=0.15)
    body += group(group(animals.full_body(n, line=LINE / k), -(x0 + x1) / 2, -y1), 354, 505, scale=k)
    return body


def board_piece(cut, n, picture):
    """The piece reaches a pixel past its cut (within the picture), so neighbours overlap and their
    anti-aliased edges leave no seam through which the board shows."""
    d, _ = cut.outline(n)
    w, h = cut.board_canvas(n)
    tx, ty = cut.targets[n - 1]
    ox, oy = w / 2 - tx, h / 2 - ty
    mid, cid = art.uid("pm"), art.uid("pc")
    mask = (f'<defs><mask id="{mid}" maskUnits="userSpaceOnUse" x="-10" y="-10" width="{PICTURE[0] + 20}" '
            f'height="{PICTURE[1] + 20}"><path d="{d}" fill="#ffffff" stroke="#ffffff" stroke-width="2"/></mask></defs>')
    body = mask + f'<g mask="url(#{mid})">{picture}</g>'
    return Picture(w, h, group(art.clipped(body, cid, f'<rect width="{PICTURE[0]}" height="{PICTURE[1]}"/>'), ox, oy))


def thumbnail(cut, n, picture):
    d, _ = cut.outline(n)
    x0, y0, x1, y1 = cut.box(n)
    k = (THUMB - 12) / max(x1 - x0, y1 - y0)
    cid = art.uid("th")
    inner = (art.clipped(picture, cid, f'<path d="{d}"/>')
             + path(d, "none", LINE / k) + path(d, "none", THIN / k, stroke="#ffffff", opacity=0.5))
    shadow = path(d, "#2b1d14", 0, opacity=0.25)
    body = group(group(shadow, 3 / k, 4 / k) + inner, -(x0 + x1) / 2, -(y0 + y1) / 2)
    return Picture(THUMB, THUMB, group(body, THUMB / 2, THUMB / 2, scale=k))


def shadow_board(cut):
    """The opaque board under the pieces, showing where each piece goes (shown at (610, 382))."""
    w, h = 720, 544
    ox, oy = (w - PICTURE[0]) / 2, (h - PICTURE[1]) / 2 + 3
    body = rect(0, 0, w, h, "#e7f5ff", 0)
    body += "".join(circle(x, y, 26, "#d0ebff", 0) for x in range(30, w, 90) for y in range(30, h, 90))
    shapes = "".join(path(cut.outline(k)[0], "none", 4, stroke="#74c0fc") for k in range(1, cut.count() + 1))
    return Picture(w, h, body + group(shapes, ox, oy))


def frame():
    w, h = 760, 580
    hole = (30, 37, 700, 520)
    d = (f"M8 8 L{w - 8} 8 L{w - 8} {h - 8} L8 {h - 8} Z "
         f"M{hole[0]} {hole[1]} L{hole[0]} {hole[1] + hole[3]} L{hole[0] + hole[2]} {hole[1] + hole[3]} "
         f"L{hole[0] + hole[2]} {hole[1]} Z")
    body = f'<path d="{d}" fill="#c98b4a" fill-rule="evenodd" stroke="#2b1d14" stroke-width="{LINE}" stroke-linejoin="round"/>'
    body += rect(16, 16, w - 32, h - 32, "none", 5, r=10, stroke="#e3b47c")
    body += "".join(circle(x, y, 7, "#ffd43b", THIN) for x in (20, w - 20) for y in (20, h - 20))
    return Picture(w, h, body)


def column_panel():
    return (rect(-84, -326, 168, 652, "#74c0fc", LINE, r=36) + rect(-70, -312, 140, 624, "#a5d8ff", 0, r=28)
            + "".join(circle(0, dy, 62, "#d0ebff", 0) for dy in (209, 59, -91, -241)))


def background():
    body = scenery.sky(top="#ffd8e8", bottom="#fff0f6", sun=None)
    for i in range(14):
        x, y = (i * 173) % W, (i * 97) % H
        body += polygon(star_points(x, y, 16, 7), "#ffffff", 0, opacity=0.7)
    body += "".join(circle(x, y, r, c, 0, opacity=0.5) for x, y, r, c in
                    ((120, 700, 60, "#ffc9de"), (980, 80, 70, "#d0bfff"), (950, 700, 50, "#ffe066"), (60, 120, 40, "#a5d8ff")))
    return body


def pictures():
    p = {"Puzzle_BG.png": canvas(background()), "Puzzle_Frame.png": frame(), "Puzzle_Panel.png": centred(176, 664, column_panel())}
    cuts = {d: Cut(d) for d in DIFFICULTIES}
    for d, cut in cuts.items():
        p[cut.shadow] = shadow_board(cut)
    for n in range(1, 11):
        picture = scene(n)
        p[f"main_image_{n}.png"] = Picture(*PICTURE, picture)
        for cut in cuts.values():
            for k in range(1, cut.count() + 1):
                p[f"{cut.prefix}_use_{n}_{k}.png"] = board_piece(cut, k, picture)
                p[f"{cut.prefix}_thumb_{n}_{k}.png"] = thumbnail(cut, k, picture)
    return p
