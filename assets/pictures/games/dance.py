"""Dance game: the party stage, lights, speakers, control console, arrow buttons and instruction strips.

Also the day sky (DanceView_BG1, used by the bath), the ground (DanceView_BG2, the apple orchard) and the
hill strip DanceView_BG_obj1 (behind the orchard, and in front of the balloons at the bottom edge).

The four arrow buttons stand in a diamond whose diagonal neighbours are only 60..64 units apart across
and 51..55 units apart down, so they can only stand side by side: Previous, Up and Down are 60 wide and
Next 64, as wide as their neighbours allow, and all are 96 tall (Up and Down are 106 apart).
"""
from games import art, scenery
from games.art import LINE, THIN, circle, ellipse, rect, path, polygon, group, darker, lighter, shine, star_points, linear
from games.scenery import centred, canvas, W, H

BUTTON = (60, 96)
WIDTH = {1: 64, 2: 60, 3: 60, 4: 60}
ARROW_COLOURS = {1: "#ff922b", 2: "#4dabf7", 3: "#51cf66", 4: "#f06595"}
ROTATION = {1: 0, 2: 180, 3: -90, 4: 90}
NAMES = {1: "Next", 2: "Previous", 3: "Up", 4: "Down"}


def arrow(length=100, width=70):
    """A fat arrow pointing right, centred on (0, 0)."""
    h, s = width / 2, length / 2
    return (f"M{-s} {-h * 0.45} L{s * 0.1} {-h * 0.45} L{s * 0.1} {-h} L{s} 0 L{s * 0.1} {h} L{s * 0.1} {h * 0.45} "
            f"L{-s} {h * 0.45} Z")


def arrow_button(d):
    w, h = WIDTH[d], BUTTON[1]
    c = ARROW_COLOURS[d]
    shaft = 40 if d in (1, 2) else 64
    return (rect(-w / 2 + 3, -h / 2 + 3, w - 6, h - 6, c, LINE, r=22)
            + rect(-w / 2 + 9, -h / 2 + 9, w - 18, h * 0.34, lighter(c, 0.45), 0, r=14, opacity=0.7)
            + group(path(arrow(shaft, 40), "#ffffff", LINE), rotate=ROTATION[d]))


def strip(d):
    c = ARROW_COLOURS[d]
    return (rect(-150, -48, 300, 96, "#ffffff", LINE, r=40) + rect(-138, -38, 276, 76, lighter(c, 0.75), 0, r=32)
            + group(path(arrow(110 if d in (1, 2) else 76, 66), c, LINE), rotate=ROTATION[d])
            + "".join(polygon(star_points(x, 0, 12, 5), "#ffd43b", THIN) for x in (-112, 112)))


def day_sky():
    return scenery.sky(sun=(390, 72)) + "".join(group(scenery.bird(s), x, y) for x, y, s in ((820, 110, 1.2), (860, 90, 0.9)))


def ground():
    body = scenery.ground(top=300, colour="#86d65f", seed=9)
    body += path("M380 768 C420 620 470 480 500 320 L560 320 C600 480 650 620 700 768 Z", "#f5d9a6", LINE, opacity=0.9)
    return body


def hills_strip():
    d = ("M-20 170 L-20 80 C60 20 140 20 210 70 C270 10 380 0 450 60 C520 20 610 14 680 64 C750 8 860 10 930 66 "
         "C980 34 1050 30 1100 70 L1100 170 Z")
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


def platform():
    """The round stage: its top is an oval around the picture's middle, its front edge hangs below."""
    body = (path("M-340 0 L-340 46 Q0 140 340 46 L340 0 Z", "#7048e8", LINE)
            + ellipse(0, 0, 340, 80, "#b197fc", LINE) + ellipse(0, 0, 290, 60, "#d0bfff", 0)
            + "".join(polygon(star_points(x, y, 14, 6), "#fff3bf", 0) for x, y in ((-200, -10), (-70, 30), (90, -30), (220, 14))))
    body += "".join(circle(x, 46 + 94 * (1 - (x / 340) ** 2) * 0.5, 9, "#ffe066", THIN) for x in range(-300, 320, 60))
    return body


def bunting():
    """A string of party flags and bulbs sagging across the stage."""
    d = "M-420 -60 Q0 60 420 -60"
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


def disco_ball():
    body = path("M0 -80 L0 -36", "none", THIN) + circle(0, 0, 38, "#ced4da", LINE)
    for y in (-24, -8, 8, 24):
        body += path(f"M-36 {y} Q0 {y + 6} 36 {y}", "none", 1.5, stroke="#868e96")
    for x in (-20, 0, 20):
        body += path(f"M{x} -36 Q{x * 1.4} 0 {x} 36", "none", 1.5, stroke="#868e96")
    body += circle(-12, -14, 8, "#ffffff", 0) + polygon(star_points(30, -30, 10, 3, 4), "#ffffff", 0)
    return body


def speaker():
    return (rect(-56, -110, 112, 220, "#343a40", LINE, r=14) + circle(0, -55, 30, "#495057", LINE)
            + circle(0, -55, 12, "#212529", 0) + circle(0, 38, 42, "#495057", LINE) + circle(0, 38, 18, "#212529", 0)
            + shine(-34, -88, 8, 4, 0, 0.3))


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
    d[1] = canvas(hills_strip(), 1080, 176)
    d[2] = centred(160, 100, scenery.bush(140, "#5cb83a", seed=31), 0.5, 0.96)
    d[3] = centred(240, 300, scenery.tree(290, "#43a047", seed=32), 0.5, 0.98)
    d[4] = centred(240, 140, scenery.bush(220, "#51b93a", berries="#ffd43b", seed=33), 0.5, 0.96)
    d[5] = centred(100, 180, disco_ball(), 0.5, 0.62)
    d[6] = centred(240, 300, scenery.tree(290, "#4caf50", seed=34, apples="#ff8fab"), 0.5, 0.98)
    confetti = "".join(rect(x, y, 10, 16, c, 0, r=2) for x, y, c in ((-60, -20, "#ff6b6b"), (-30, 4, "#ffd43b"),
                                                                       (0, -28, "#4dabf7"), (30, 0, "#69db7c"),
                                                                       (56, -18, "#f783ac"), (-10, 14, "#845ef7")))
    d[7] = centred(160, 80, confetti)
    d[8] = centred(200, 120, scenery.bush(180, "#69c24a", seed=35), 0.5, 0.96)
    note = (path("M-10 -50 L30 -62 L30 -10", "none", 8) + ellipse(-18, -6, 16, 12, "#2b1d14", 0, rotate=-20)
            + ellipse(22, -12, 16, 12, "#2b1d14", 0, rotate=-20) + path("M-4 -8 L-4 -52", "none", 8))
    d[9] = centred(100, 100, note, 0.5, 0.62)
    d[10] = centred(220, 130, scenery.bush(200, "#4caf50", berries="#ff8fab", seed=36), 0.5, 0.96)
    d[11] = centred(160, 130, "".join(group(scenery.flower(18, c, "#ffd43b", THIN, 50 + 18 * (i % 2)), -40 + i * 40, 0)
                                      for i, c in enumerate(("#ffffff", "#ff8fab", "#ffe066"))), 0.5, 0.95)
    return {f"DanceView_BG_obj{k}.png": v for k, v in d.items()}


def pictures():
    p = {
        "DanceView_BG1.png": canvas(day_sky()),
        "DanceView_BG2.png": canvas(ground()),
        "DanceView_floor.png": centred(1080, 312, group(floor(), -500, 0)),
        "DanceStage1.png": centred(700, 300, platform(), 0.5, 0.36),
        "DanceStage2.png": centred(880, 300, bunting(), 0.5, 0.4),
        "DanceView_speker1.png": centred(124, 232, speaker()),
        "DanceView_speker2.png": centred(124, 232, speaker()),
        "Dance_light1.png": canvas(light_beam(), 350, 500),
        "Dance_light2.png": canvas(group(light_beam(), 350, 0, flip=True), 350, 500),
        "Dance_View_panel.png": centred(1052, 132, console()),
    }
    for d in range(1, 5):
        p[f"Dance_Control_{NAMES[d]}.png"] = centred(WIDTH[d], BUTTON[1], arrow_button(d))
        p[f"Dance_Panel_Btn{d}.png"] = centred(312, 108, strip(d))
    p.update(_scenery())
    return p
