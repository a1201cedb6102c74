"""Dance game: the party stage, lights, speakers, control console, arrow buttons and instruction strips.

Also the day sky (DanceView_BG1, used by the bath), the ground (DanceView_BG2, the apple orchard) and the
hill strip DanceView_BG_obj1 (behind the orchard, and in front of the balloons at the bottom edge).

The four arrow buttons are the arms of one cross-shaped pad: Previous and Next are the two halves of its
horizontal bar, Up and Down stand on it. Each button's picture is its arm's box, cut from one drawing of
the whole pad, so the arms meet without overlapping.
"""
from games import art, scenery
from games.art import LINE, THIN, circle, ellipse, rect, path, polygon, group, darker, lighter, shine, star_points, linear
from games.scenery import centred, canvas, W, H

# The arrow pad, in layer points (y up): one box per arm, centred on its button's place. Up's and Down's
# boxes stand on the horizontal bar, whose two halves are Previous and Next; the boxes touch but never
# overlap, and each arm is as long and as thick as its neighbours allow.
PLACES = {1: (958, 251), 2: (834, 252), 3: (894, 306), 4: (896, 200)}
SIZES = {1: (124, 52), 2: (124, 50), 3: (66, 58), 4: (66, 50)}
ARROW_COLOURS = {1: "#ff922b", 2: "#4dabf7", 3: "#51cf66", 4: "#f06595"}
ROTATION = {1: 0, 2: 180, 3: -90, 4: 90}
NAMES = {1: "Next", 2: "Previous", 3: "Up", 4: "Down"}
# Where each arm's arrow sits, and its length.
ARROWS = {1: ((976, 252), 50), 2: ((814, 252), 50), 3: ((895, 305), 40), 4: ((895, 203), 34)}


def arrow(length=100, width=70):
    """A fat arrow pointing right, centred on (0, 0)."""
    h, s = width / 2, length / 2
    return (f"M{-s} {-h * 0.45} L{s * 0.1} {-h * 0.45} L{s * 0.1} {-h} L{s} 0 L{s * 0.1} {h} L{s * 0.1} {h * 0.45} "
            f"L{-s} {h * 0.45} Z")


def _box(d):
    (x, y), (w, h) = PLACES[d], SIZES[d]
    return x - w / 2, y - h / 2, x + w / 2, y + h / 2


def _rounded(points, radius):
    """A closed path through points (x, y), rounding the corners whose radius is given."""
    out = []
    n = len(points)
    for i, ((x, y), r) in enumerate(zip(points, radius)):
        (px, py), (nx, ny) = points[i - 1], points[(i + 1) % n]
        if not r:
            out.append(f"{'M' if not out else 'L'}{x:.1f} {y:.1f}")
            continue
        def toward(ax, ay):
            dx, dy = ax - x, ay - y
            k = r / max(abs(dx) + abs(dy), 1e-9)
            return x + dx * k, y + dy * k
        a, b = toward(px, py), toward(nx, ny)
        out.append(f"{'M' if not out else 'L'}{a[0]:.1f} {a[1]:.1f} Q{x:.1f} {y:.1f} {b[0]:.1f} {b[1]:.1f}")
    return " ".join(out) + " Z"


def _cross():
    """The pad's outline, inset from the arms' boxes so that its outline lies wholly inside them."""
    inset = LINE / 2 + 1
    left, right = _box(2)[0] + inset, _box(1)[2] - inset
    bottom, top = max(_box(1)[1], _box(2)[1]) + inset, min(_box(1)[3], _box(2)[3]) - inset
    l, r = max(_box(3)[0], _box(4)[0]) + inset, min(_box(3)[2], _box(4)[2]) - inset
    b, t = _box(4)[1] + inset, _box(3)[3] - inset
    pts = [(l, t), (r, t), (r, top), (right, top), (right, bottom), (r, bottom), (r, b), (l, b), (l, bottom),
           (left, bottom), (left, top), (l, top)]
    round_ = [14, 14, 0, 16, 16, 0, 14, 14, 0, 16, 16, 0]
    return _rounded([(x, -y) for x, y in pts], round_)


def pad():
    """The whole cross in layer points with y turned down: each button picture shows its own box of it."""
    cross = _cross()
    cid = art.uid("pad")
    fills = ""
    for d in range(1, 5):
        x0, y0, x1, y1 = _box(d)
        c = ARROW_COLOURS[d]
        fills += rect(x0 - 2, -y1 - 2, x1 - x0 + 4, y1 - y0 + 4, c, 0)
        fills += rect(x0 + 6, -y1 + 6, x1 - x0 - 12, (y1 - y0) * 0.3, lighter(c, 0.45), 0, r=8, opacity=0.7)
    hub_x = PLACES[1][0] - SIZES[1][0] / 2
    seams = (path(f"M{hub_x} {-_box(1)[3]} L{hub_x} {-_box(1)[1]}", "none", THIN)
             + path(f"M{_box(3)[0]} {-_box(3)[1]} L{_box(3)[2]} {-_box(3)[1]}", "none", THIN)
             + path(f"M{_box(4)[0]} {-_box(4)[3] - 1} L{_box(4)[2]} {-_box(4)[3] - 1}", "none", THIN))
    body = art.clipped(fills + seams, cid, path(cross, "#000000", 0)) + path(cross, "none", LINE)
    body += ellipse(hub_x, -252, 15, 13, "#fff3bf", THIN)
    for d in range(1, 5):
        (x, y), length = ARROWS[d]
        body += group(path(arrow(length, 38), "#ffffff", THIN * 1.4), x, -y, rotate=ROTATION[d])
    return body


def arrow_button(d):
    (x, y), (w, h) = PLACES[d], SIZES[d]
    return centred(w, h, group(pad(), -(x - w / 2), y + h / 2), 0, 0)


# The request strip: narrow enough that, squeezed to 0.85 with the layer, it is wholly off screen where it
# waits at x -200 and where it leaves to at x 1200.
STRIP = (168, 108)


def strip(d):
    c = ARROW_COLOURS[d]
    return (rect(-80, -50, 160, 100, "#ffffff", LINE, r=40) + rect(-69, -40, 138, 80, lighter(c, 0.75), 0, r=32)
            + group(path(arrow(108 if d in (1, 2) else 78, 66), c, LINE), rotate=ROTATION[d]))


def day_sky():
    return scenery.sky(sun=(390, 72)) + "".join(group(scenery.bird(s), x, y) for x, y, s in ((820, 110, 1.2), (860, 90, 0.9)))


def ground():
    body = scenery.ground(top=300, colour="#86d65f", seed=9)
    body += path("M380 768 C420 620 470 480 500 320 L560 320 C600 480 650 620 700 768 Z", "#f5d9a6", LINE, opacity=0.9)
    return body


def hills_strip():
    # Two more bumps beyond the ends, so that the strip still reaches both edges in a layer squeezed to 0.85.
    d = ("M-100 170 L-100 74 C-76 40 -44 44 -20 80 C60 20 140 20 210 70 C270 10 380 0 450 60 C520 20 610 14 680 64 C750 8 860 10 930 66 "
         "C980 34 1050 30 1100 70 C1124 40 1156 40 1180 74 L1180 170 Z")
    return (path(d, "#5cb83a", LINE) + path("M40 100 C120 60 180 70 230 100 M480 90 C560 56 640 60 700 96",
                                            "none", 10, stroke="#7ed957")
            + "".join(circle(x, y, 7, c, THIN) for x, y, c in ((120, 80, "#ff8fab"), (330, 60, "#ffe066"),
                                                                (600, 70, "#ffffff"), (820, 60, "#ff8fab"),
                                                                (1000, 84, "#ffe066"))))


def floor():
    body = path("M-30 150 L80 -150 L920 -150 L1030 150 Z", "#845ef7", LINE)
    for i in range(6):
        for j in range(10):
            if (i + j) % 2:
                continue
            t0, t1 = i / 6, (i + 1) / 6
            xa = lambda t, k: (80 - 110 * t) + k * ((920 + 110 * t) - (80 - 110 * t)) / 10
            y0, y1 = -150 + 300 * t0, -150 + 300 * t1
            body += path(f"M{xa(t0, j):.0f} {y0:.0f} L{xa(t0, j + 1):.0f} {y0:.0f} L{xa(t1, j + 1):.0f} {y1:.0f} "
                         f"L{xa(t1, j):.0f} {y1:.0f} Z", ["#f783ac", "#ffd43b", "#74c0fc", "#69db7c"][(i + j // 2) % 4], 0)
    return body + path("M-30 150 L80 -150 L920 -150 L1030 150 Z", "none", LINE)


# The stage's oval top, in layer points: the dancers stand on it wherever the game puts them.
STAGE_PLACE = (595, 335)
STAGE_SIZE = (900, 320)
STAGE_TOP = (495, 325)
STAGE_RADII = (310, 70)


def platform():
    """The round stage: its top is an oval around the picture's origin, its front edge hangs below."""
    rx, ry = STAGE_RADII
    skirt = 40
    body = (path(f"M{-rx} 0 L{-rx} {skirt} Q0 {ry * 2 + skirt} {rx} {skirt} L{rx} 0 Z", "#7048e8", LINE)
            + ellipse(0, 0, rx, ry, "#b197fc", LINE) + ellipse(0, -6, rx - 50, ry - 18, "#d0bfff", 0)
            + "".join(polygon(star_points(x, y, 14, 6), "#fff3bf", 0)
                      for x, y in ((-210, -14), (-80, 34), (100, -36), (230, 18))))
    for x in range(-rx + 30, rx - 10, 58):
        y = skirt * 0.5 + (ry + skirt * 0.5) * (1 - (x / rx) ** 2) ** 0.5
        body += circle(x, y, 9, "#ffe066", THIN)
    return body


def _stage_picture():
    (cx, cy), (w, h), (ox, oy) = STAGE_PLACE, STAGE_SIZE, STAGE_TOP
    left, top = cx - w / 2, cy + h / 2
    return centred(w, h, platform(), (ox - left) / w, (top - oy) / h)


# The bunting's rope in its own drawing: a quadratic curve from (-ROPE_X, ROPE_END) over (0, ROPE_SAG) to
# (ROPE_X, ROPE_END), y down; the drawing's origin sits at BUNTING_ORIGIN of the picture.
ROPE_X, ROPE_END, ROPE_SAG = 420, -60, 60
BUNTING_PLACE = (508, 590)
BUNTING_SIZE = (880, 300)
BUNTING_ORIGIN = (0.5, 0.4)


def bunting():
    """A string of party flags and bulbs sagging across the stage."""
    d = f"M{-ROPE_X} {ROPE_END} Q0 {ROPE_SAG} {ROPE_X} {ROPE_END}"
    body = path(d, "none", LINE)
    colours = ("#ff6b6b", "#ffd43b", "#69db7c", "#4dabf7", "#b197fc", "#f783ac")
    for i in range(13):
        t = (i + 0.5) / 13
        x = -420 + 840 * t
        y = -60 + 240 * t * (1 - t) * 0.5 * 2
        body += path(f"M{x - 26:.0f} {y - 2:.0f} L{x + 26:.0f} {y + 2:.0f} L{x:.0f} {y + 50:.0f} Z", colours[i % 6], THIN)
    for side in (-1, 1):
        body += rect(side * 420 - 12, -80, 24, 200, "#c98b4a", LINE, r=8)
    return body


def rope_y(x):
    """The height of the bunting's rope above layer point x, in layer points (y up)."""
    t = ((x - BUNTING_PLACE[0]) / ROPE_X + 1) / 2
    drawn = (1 - t) ** 2 * ROPE_END + 2 * t * (1 - t) * ROPE_SAG + t ** 2 * ROPE_END
    top = BUNTING_PLACE[1] + BUNTING_SIZE[1] / 2
    return top - (BUNTING_ORIGIN[1] * BUNTING_SIZE[1] + drawn)


# The disco ball hangs on a cord from the bunting's rope, to the right of where the dancers' heads are.
DISCO_PLACE = (605, 501)
DISCO_SIZE = (360, 270)
DISCO_CENTRE = (740, 520)


def disco_ball():
    """The ball at the origin, its cord rising to a knot on the rope."""
    cord = DISCO_CENTRE[1] - rope_y(DISCO_CENTRE[0])
    body = path(f"M0 {cord:.1f} L0 -36", "none", THIN) + circle(0, cord, 6, "none", THIN)
    body += rect(-9, -44, 18, 12, "#868e96", THIN, r=3) + circle(0, 0, 38, "#ced4da", LINE)
    for y in (-24, -8, 8, 24):
        body += path(f"M-36 {y} Q0 {y + 6} 36 {y}", "none", 1.5, stroke="#868e96")
    for x in (-20, 0, 20):
        body += path(f"M{x} -36 Q{x * 1.4} 0 {x} 36", "none", 1.5, stroke="#868e96")
    body += circle(-12, -14, 8, "#ffffff", 0) + polygon(star_points(30, -30, 10, 3, 4), "#ffffff", 0)
    return body


def _disco_picture():
    (x, y), (w, h), (bx, by) = DISCO_PLACE, DISCO_SIZE, DISCO_CENTRE
    return centred(w, h, disco_ball(), (bx - (x - w / 2)) / w, (y + h / 2 - by) / h)


def speaker():
    """A speaker box in the upper part of a 124 x 232 picture: its foot stays above the arrow pad's top."""
    return group(rect(-56, -110, 112, 196, "#343a40", LINE, r=14) + circle(0, -60, 27, "#495057", LINE)
                 + circle(0, -60, 11, "#212529", 0) + circle(0, 22, 38, "#495057", LINE)
                 + circle(0, 22, 16, "#212529", 0) + shine(-34, -88, 8, 4, 0, 0.3), 0, -2)


def light_beam():
    """A spotlight at the lower-left corner shining up and to the right; the picture turns about that corner."""
    gid = art.uid("beam")
    return (linear(gid, [(0, "#fff3bf"), (1, "#fff3bf")], 0, 1, 0.6, 0)
            + path("M30 470 L240 0 L340 40 L60 490 Z", f"url(#{gid})", 0, opacity=0.45)
            + rect(6, 440, 70, 50, "#495057", LINE, r=10) + ellipse(60, 450, 16, 10, "#ffe066", THIN))


def console():
    body = rect(-520, -60, 1040, 120, "#862e9c", LINE, r=28) + rect(-504, -48, 1008, 26, "#cc5de8", 0, r=12, opacity=0.6)
    for i, x in enumerate(range(-460, 470, 80)):
        if abs(x) > 170:
            body += circle(x, 18, 13, ["#ff6b6b", "#ffd43b", "#69db7c", "#4dabf7"][i % 4], THIN)
    return body


def _scenery():
    d = {}
    d[1] = canvas(group(hills_strip(), 80, 0), 1240, 176)
    d[2] = centred(160, 100, scenery.bush(140, "#5cb83a", seed=31), 0.5, 0.96)
    d[3] = centred(240, 300, scenery.tree(290, "#43a047", seed=32), 0.5, 0.98)
    d[4] = centred(240, 140, scenery.bush(220, "#51b93a", berries="#ffd43b", seed=33), 0.5, 0.96)
    d[5] = _disco_picture()
    d[6] = centred(240, 300, scenery.tree(290, "#4caf50", seed=34, apples="#ff8fab"), 0.5, 0.98)
    confetti = "".join(rect(x, y, 10, 16, c, 0, r=2) for x, y, c in ((-60, -20, "#ff6b6b"), (-30, 4, "#ffd43b"),
                                                                       (0, -28, "#4dabf7"), (30, 0, "#69db7c"),
                                                                       (56, -18, "#f783ac"), (-10, 14, "#845ef7")))
    d[7] = centred(160, 80, confetti)
    d[8] = centred(200, 120, scenery.bush(180, "#69c24a", seed=35), 0.5, 0.96)
    note = (path("M-10 -50 L30 -62 L30 -10", "none", 8) + ellipse(-18, -6, 16, 12, "#2b1d14", 0, rotate=-20)
            + ellipse(22, -12, 16, 12, "#2b1d14", 0, rotate=-20) + path("M-4 -8 L-4 -52", "none", 8))
    d[9] = centred(100, 100, note, 0.5, 0.8)  # low enough to show in front of the stage
    d[10] = centred(220, 130, scenery.bush(200, "#4caf50", berries="#ff8fab", seed=36), 0.5, 0.96)
    d[11] = centred(160, 130, "".join(group(scenery.flower(18, c, "#ffd43b", THIN, 50 + 18 * (i % 2)), -40 + i * 40, 0)
                                      for i, c in enumerate(("#ffffff", "#ff8fab", "#ffe066"))), 0.5, 0.95)
    return {f"DanceView_BG_obj{k}.png": v for k, v in d.items()}


def pictures():
    p = {
        "DanceView_BG1.png": canvas(day_sky()),
        "DanceView_BG2.png": canvas(ground()),
        "DanceView_floor.png": centred(1080, 312, group(floor(), -500, 0)),
        "DanceStage1.png": _stage_picture(),
        "DanceStage2.png": centred(*BUNTING_SIZE, bunting(), *BUNTING_ORIGIN),
        "DanceView_speker1.png": centred(124, 232, speaker()),
        "DanceView_speker2.png": centred(124, 232, speaker()),
        "Dance_light1.png": canvas(light_beam(), 350, 500),
        "Dance_light2.png": canvas(group(light_beam(), 350, 0, flip=True), 350, 500),
        "Dance_View_panel.png": centred(1052, 132, console()),
    }
    for d in range(1, 5):
        p[f"Dance_Control_{NAMES[d]}.png"] = arrow_button(d)
        p[f"Dance_Panel_Btn{d}.png"] = centred(*STRIP, strip(d))
    p.update(_scenery())
    return p
