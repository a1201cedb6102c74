"""Bath game: the pond the animal stands in, the tool pads and the four bath tools.

The shampoo, sponge and towel work with their boxes or a probe close to them. The shower in hand is a
700 x 800 picture placed at finger + (-300, -260): its head sits at (650, 740) from the picture's lower
left corner, where the shower water starts, just above the finger, and faces right, towards the shower
probe at finger + (120, 80), 120 units further right at the head's height.
"""
from games import art, scenery
from games.art import LINE, THIN, circle, ellipse, rect, path, polygon, group, darker, lighter, shine, blob
from games.scenery import centred, canvas
from style import Picture

SHOWER = (700, 800)
HEAD = (650, 60)


def shampoo():
    return (rect(-40, -52, 80, 112, "#f783ac", LINE, r=22) + rect(-18, -74, 36, 26, "#ffffff", LINE, r=6)
            + path("M-10 -74 L-10 -86 L26 -86 L26 -78", "none", LINE)
            + rect(-28, -20, 56, 50, "#ffffff", THIN, r=10)
            + "".join(circle(x, y, r, "#a5d8ff", THIN) for x, y, r in ((-8, 0, 10), (10, 10, 8), (6, -8, 6)))
            + shine(-22, -30, 6, 16, 0))


def sponge():
    return (rect(-62, -38, 124, 76, "#ffe066", LINE, r=20) + rect(-62, 10, 124, 28, "#69db7c", LINE, r=12)
            + "".join(circle(x, y, r, "#fab005", 0) for x, y, r in ((-36, -18, 7), (-6, -24, 5), (24, -16, 8),
                                                                   (44, -26, 4), (-20, -2, 4), (10, -4, 6)))
            + rect(-62, -38, 124, 76, "none", LINE, r=20))


def shower_head(r=50):
    """A round shower head facing right, its spraying face centred on (0, 0)."""
    return (path(f"M{-r * 0.3} {-r} L{r * 0.25} {-r} Q{r * 0.5} 0 {r * 0.25} {r} L{-r * 0.3} {r} Q{-r * 0.7} 0 {-r * 0.3} {-r} Z",
                 "#dee2e6", LINE)
            + ellipse(r * 0.3, 0, r * 0.24, r * 0.92, "#a5d8ff", LINE)
            + "".join(circle(r * 0.32, y, 3.5, "#1c7ed6", 0) for y in (-r * 0.6, -r * 0.3, 0, r * 0.3, r * 0.6))
            + shine(-r * 0.2, -r * 0.5, r * 0.12, r * 0.3, 0))


def shower_in_hand():
    hx, hy = HEAD
    hose = f"M{hx - 40} {hy + 150} C{hx - 60} 420 380 560 180 620 C60 660 20 720 0 800"
    return (path(hose, "none", 34) + path(hose, "none", 22, stroke="#74c0fc")
            + path(f"M{hx - 6} {hy + 30} L{hx - 50} {hy + 170}", "none", 44)
            + path(f"M{hx - 6} {hy + 30} L{hx - 50} {hy + 170}", "none", 32, stroke="#ced4da")
            + group(shower_head(54), hx - 12, hy))


def shower_icon():
    return (path("M-30 50 L-6 -4", "none", 30) + path("M-30 50 L-6 -4", "none", 20, stroke="#ced4da")
            + group(shower_head(34), 6, -20, rotate=-35)
            + "".join(ellipse(x, y, 4, 7, "#4dabf7", 0, rotate=-50) for x, y in ((38, -4), (48, 10), (30, 12))))


def towel():
    """A folded towel, about 132 x 96."""
    return (rect(-66, -40, 132, 84, "#ff8787", LINE, r=18)
            + path("M-66 -12 Q0 4 66 -12", "none", LINE)
            + rect(-60, -34, 120, 16, "#ffa8a8", 0, r=8)
            + "".join(path(f"M-60 {y} L60 {y}", "none", 7, stroke="#ffffff", opacity=0.85) for y in (14, 28))
            + "".join(path(f"M{x} 44 L{x} 54", "none", THIN) for x in range(-54, 60, 12)))


def pad():
    return (ellipse(0, 0, 72, 66, "#c5f6fa", LINE) + ellipse(0, 4, 58, 50, "#e3fafc", 0)
            + circle(-38, -30, 8, "#ffffff", 0) + circle(-48, -12, 4, "#ffffff", 0))


def back_water():
    """The whole pond, behind the animal."""
    return (ellipse(0, 0, 400, 150, "#4dc3f7", LINE) + ellipse(0, 10, 360, 118, "#7dd6fa", 0)
            + "".join(path(f"M{x - 40} {y} Q{x} {y - 14} {x + 40} {y}", "none", THIN, stroke="#ffffff")
                      for x, y in ((-260, -40), (-80, -80), (150, -60), (260, 10), (-200, 40), (60, 60))))


POND = (400, 150)
POND_FROM_FRONT = (-30, -66)   # the pond's centre from the front water's, y down
FRONT_AT = (601, 233)          # where the game shows the front water, design points
WATER_LINE = 255               # design y of the front water's wave crests: everything above it shows
WAVE = 11                      # how far the crests rise above the waterline's base


def front_water():
    """The near part of the pond, below a wavy waterline low enough to show the animal's body."""
    px, py = POND_FROM_FRONT
    rx, ry = POND
    base = FRONT_AT[1] - WATER_LINE + WAVE   # y down, from this picture's centre
    half = rx * (1 - ((base - py) / ry) ** 2) ** 0.5
    n = 12
    top = f"M{px - half:.1f} {base}"
    for i in range(n):
        x = px - half + (i + 1) * 2 * half / n
        top += f" Q{x - half / n:.1f} {base - 2 * WAVE if i % 2 == 0 else base + 10} {x:.1f} {base}"
    d = top + f" A{rx} {ry} 0 0 1 {px - half:.1f} {base} Z"
    return (path(d, "#4dc3f7", LINE)
            + path(f"M{px - half * 0.8} {base + 34} Q{px} {base + 84} {px + half * 0.8} {base + 34}", "none", THIN,
                   stroke="#ffffff", opacity=0.7)
            + "".join(circle(px + x, base + y, r, "#ffffff", THIN) for x, y, r in ((-290, 22, 9), (-150, 30, 7),
                                                                               (120, 28, 8), (270, 20, 6), (0, 40, 6))))


# Where the game puts each tool pad and the tool over it (design points): the tools stand off their pads'
# middles, so each picture draws its tool that far the other way, centred on the pad.
PADS = {1: (162, 631), 2: (163, 484), 3: (164, 337), 4: (167, 188)}
TOOLS = {1: (169, 683), 2: (170, 504), 3: (178, 347), 4: (162, 204)}


def on_pad(i, w, h, tool):
    """A w x h picture at tool i's place showing `tool` (drawn around its middle) over the middle of its pad."""
    (px, py), (tx, ty) = PADS[i], TOOLS[i]
    return centred(w, h, group(tool, px - tx, ty - py))


def _scenery():
    d = {}
    d[1] = centred(300, 300, scenery.tree(290, "#4caf50", seed=4), 0.55, 0.98)
    d[2] = centred(260, 150, scenery.bush(240, "#5cb83a", seed=14), 0.5, 0.96)
    d[3] = centred(220, 110, "".join(group(scenery.flower(16, c, "#ffd43b", THIN, 34 + 14 * (i % 2)), -70 + i * 35, 0)
                                     for i, c in enumerate(("#ffffff", "#ff8fab", "#ffe066", "#b197fc", "#ffffff"))), 0.5, 0.95)
    # Beside the tool column rather than behind it.
    d[4] = centred(430, 140, group(scenery.bush(210, "#69c24a", berries="#b197fc", seed=15), 100, 0), 0.5, 0.96)
    d[5] = centred(170, 110, scenery.rock(150, "#a5a9b4", seed=5), 0.5, 0.92)
    d[6] = centred(140, 150, scenery.reeds(130), 0.5, 0.96)
    d[7] = centred(120, 80, group(scenery.lily(46), 0, 0), 0.45, 0.6)
    d[8] = centred(180, 90, scenery.rock(100, "#b8bcc6", seed=8) + group(scenery.rock(60, "#9ea3ae", seed=9), 56, 0), 0.4, 0.95)
    # Behind the tool column: a low tuft of grass that the pads hide, so the tools stand out.
    d[9] = centred(120, 50, "".join(scenery.grass_tuft(x, 0, 1.2, "#5cb83a") for x in (-36, 0, 36)), 0.5, 0.9)
    return {f"BathView_BGObj{k}.png": v for k, v in d.items()}


def pictures():
    p = {
        "BathView_Panel.png": centred(150, 138, pad()),
        "BathView_Water3.png": centred(812, 312, back_water()),
        "BathView_Water2.png": centred(872, 204, front_water()),
        "BathView_PanelTool1.png": on_pad(1, 96, 222, group(shampoo(), 0, 13 * 0.75, scale=0.75)),
        "BathView_PanelTool2.png": on_pad(2, 152, 124, sponge()),
        "BathView_PanelTool3.png": on_pad(3, 152, 140, shower_icon()),
        "BathView_PanelTool4.png": on_pad(4, 150, 136, group(towel(), 0, -7)),
        "BathViewUseTool1.png": centred(112, 178, group(shampoo(), 0, 9, scale=1.15)),
        "BathViewUseTool2.png": centred(150, 100, group(sponge(), scale=1.1)),
        "BathViewUseTool3.png": Picture(*SHOWER, shower_in_hand()),
        "BathViewUseTool4.png": centred(160, 124, group(towel(), 0, -8, scale=1.1)),
    }
    p.update(_scenery())
    return p
