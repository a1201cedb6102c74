"""Clinic game: the treatment room, the tool column and the five tools with their working tips.

Working tips, from the way the game moves each tool (offsets from the finger, y up):
- plucker (tool 1, 260 x 80): drawn at finger + (-80, 100), its probe at finger + (-180, 120), so the
  tweezers' tip sits 100 left of and 20 above the middle, at (30, 60) from its lower-left corner, which is
  also where the plucked thorn sprite hangs;
- spray (tool 3, 100 x 164): probe at finger + (-30, 180) = middle + (-30, 80); the nozzle picture
  (34 x 190) hangs at (27, 90) and its outlet, where the spray particles start at (10, 167) in the
  nozzle, lands on that same point;
- ointment (tool 4, 70 x 140, shown flipped upside down): probe at middle + (0, 60), the nozzle end;
- rubbing pad and bandage work with their whole box.
"CloseNormal.png" is a fully transparent 60 x 60 fingertip probe.
"""
import animal_items as items
from games import art, scenery
from games.art import LINE, THIN, circle, ellipse, rect, path, polygon, group, darker, lighter, shine, linear
from games.scenery import centred, canvas, W, H
from style import Picture

PROBE = 60
FLOOR_TOP = 500
TOOL_SLOTS = ((83, 687), (85, 529), (83, 378), (84, 220), (90, 65))
PANEL_AT = (89, 381)
ICON = 124
TWEEZERS = (260, 80)
SPRAY = (100, 164)
NOZZLE = (34, 190)
TUBE = (70, 140)


def thorn(line=6):
    """A brown rose thorn: a broad base on the skin, reddened round it, curving to a sharp point at
    (-52, -58) (y down)."""
    return (ellipse(-2, 0, 18, 9, "#ff8a8a", 0, opacity=0.8)
            + path("M-16 6 Q-22 -30 -52 -58 Q-14 -40 14 -6 Q0 -2 -16 6 Z", "#8a5426", line)
            + path("M-12 -4 Q-22 -28 -44 -50", "none", line / 2, stroke="#c98b4a"))


def bruise(line=6):
    """A blotchy bruise that shows on every coat, the purple hippo's too: an outlined violet patch with
    darker indigo blotches."""
    return (path(art.blob(0, 0, 40, 32, 6, 0.06, 10), "#7048e8", line * 0.4, opacity=0.92)
            + path(art.blob(5, 3, 23, 16, 5, 0.1, 40), "#4c2a9e", 0)
            + circle(-20, -9, 7, "#4c2a9e", 0) + circle(22, 14, 5, "#3b1e86", 0) + circle(-6, 18, 4, "#3b1e86", 0))


def tweezers(thorn_held=False):
    """Tweezers pointing left; the tip is at (30, 20) of the 260 x 80 picture (y down)."""
    body = (path("M28 18 L44 12 L246 2 Q258 4 256 18 L50 30 Z", "#dee2e6", LINE)
            + path("M28 22 L50 28 L244 58 Q256 64 248 78 L42 36 Z", "#ced4da", LINE)
            + path("M140 12 L230 7 L232 17 L142 22 Z", "#4dabf7", THIN)
            + path("M140 43 L228 57 L226 67 L138 53 Z", "#4dabf7", THIN)
            + path("M252 8 Q268 40 250 72", "none", LINE * 1.8))
    if thorn_held:
        body += group(thorn(), 40, 26, rotate=-10, scale=0.85)
    return body


def spray_bottle():
    """Trigger spray bottle; the neck is at x 12..42 where the nozzle stem rises (100 x 164, y down)."""
    return (path("M12 30 L42 30 L44 52 Q92 60 94 100 L94 150 Q94 160 84 160 L12 160 Q4 160 4 150 L4 60 Q4 52 12 48 Z",
                 "#74c0fc", LINE)
            + rect(16, 96, 64, 40, "#ffffff", THIN, r=8)
            + path("M48 104 L48 128 M36 116 L60 116", "none", 8, stroke="#ff5a5f")
            + rect(8, 20, 38, 16, "#1c7ed6", LINE, r=4) + shine(24, 80, 8, 18, 0))


def spray_nozzle():
    """Pump head and stem; the outlet is at (10, 23) of the 34 x 190 picture (y down). The stem ends at
    y 168, inside the bottle even when the nozzle is pressed down 7."""
    return (rect(10, 40, 14, 128, "#dee2e6", THIN, r=4)
            + path("M4 10 L28 10 Q32 10 32 16 L32 40 L8 40 L8 30 L4 30 Z", "#ff922b", LINE)
            + rect(3, 18, 12, 10, "#495057", THIN, r=3))


def ointment_tube():
    """Ointment tube with its nozzle at the bottom (70 x 140, y down); the game shows it upside down."""
    return (path("M8 8 L62 8 L58 96 Q52 108 42 110 L28 110 Q18 108 12 96 Z", "#ffffff", LINE)
            + rect(4, 2, 62, 14, "#e9ecef", LINE, r=4)
            + path("M12 40 L58 40 L56 74 L14 74 Z", "#63e6be", 0)
            + path("M35 46 L35 68 M24 57 L46 57", "none", 7, stroke="#ffffff")
            + rect(26, 108, 18, 24, "#20c997", LINE, r=4))


def ice_pack():
    return (path(art.blob(0, 6, 56, 38, 8, 0.08), "#91d5ff", LINE)
            + rect(-16, -46, 32, 16, "#1c7ed6", LINE, r=6)
            + "".join(rect(x - 12, y - 12, 24, 24, "#e7f5ff", THIN, r=5) for x, y in ((-22, 4), (4, -6), (24, 14), (-2, 22)))
            + shine(-26, -8, 12, 6, -20))


def bandage_tool(d):
    return group(items.bandage(d), scale=1.15, rotate=-8)


def icon_tile(body, colour):
    s = ICON
    return (rect(-s / 2 + 3, -s / 2 + 3, s - 6, s - 6, "#ffffff", LINE, r=26)
            + circle(0, 0, s * 0.38, lighter(colour, 0.7), 0) + body)


def _icons():
    return {
        1: icon_tile(group(group(tweezers(), -130, -40), 0, 0, scale=0.42, rotate=-35), "#4dabf7"),
        2: icon_tile(group(ice_pack(), 0, 4, scale=0.85), "#74c0fc"),
        3: icon_tile(group(spray_nozzle(), -32, -56, scale=0.45) + group(spray_bottle(), -28, -42, scale=0.56), "#ff8787"),
        4: icon_tile(group(group(ointment_tube(), -35, -70), 0, 0, scale=0.62, rotate=35), "#63e6be"),
        5: icon_tile(group(items.bandage(1), scale=0.72, rotate=-30), "#ffc078"),
    }


def side_panel():
    body = rect(-78, -378, 156, 756, "#ffffff", LINE, r=34) + rect(-66, -366, 132, 732, "#e7f5ff", 0, r=26)
    for x, y in TOOL_SLOTS:
        dx, dy = x - PANEL_AT[0], y - PANEL_AT[1]
        body += circle(dx, -dy, 60, "#d0ebff", 0)
    return body


def wall():
    gid = art.uid("wall")
    body = linear(gid, [(0, "#d3f9d8"), (1, "#b2f2bb")]) + f'<rect width="{W}" height="{H}" fill="url(#{gid})"/>'
    body += "".join(rect(x, 0, 40, FLOOR_TOP, "#c3fae8", 0, opacity=0.6) for x in range(0, W, 80))
    body += rect(-10, FLOOR_TOP - 150, W + 20, 150, "#96f2d7", LINE)
    body += rect(-10, FLOOR_TOP - 160, W + 20, 18, "#ffffff", LINE)
    win = (rect(640, 70, 260, 200, "#ffffff", LINE, r=16) + rect(656, 86, 228, 168, "#8ee0ff", 0, r=8)
           + group(scenery.cloud(110, THIN), 720, 150)
           + circle(840, 130, 26, "#ffe066", THIN)
           + rect(764, 86, 12, 168, "#ffffff", 0) + rect(656, 164, 228, 12, "#ffffff", 0)
           + rect(640, 70, 260, 200, "none", LINE, r=16))
    cross = rect(370, 60, 150, 150, "#ffffff", LINE, r=30) + path(
        "M425 82 L465 82 L465 115 L498 115 L498 155 L465 155 L465 188 L425 188 L425 155 L392 155 L392 115 L425 115 Z",
        "#ff5a5f", LINE)
    return body + win + cross


def wall_things():
    """The objects layer: shelf with jars, wall clock and a height chart, on a transparent canvas."""
    shelf = rect(190, 200, 150, 14, "#c98b4a", LINE, r=4)
    jars = (rect(200, 150, 36, 50, "#ffd8a8", LINE, r=8) + rect(200, 142, 36, 12, "#ff922b", LINE, r=4)
            + rect(248, 130, 40, 70, "#d0bfff", LINE, r=10) + rect(250, 122, 36, 12, "#7950f2", LINE, r=4)
            + circle(312, 176, 24, "#ffc9c9", LINE) + rect(304, 146, 16, 10, "#fa5252", LINE, r=3))
    clock = (circle(980, 90, 50, "#ffffff", LINE) + circle(980, 90, 40, "#fff9db", 0)
             + path("M980 90 L980 62 M980 90 L1000 100", "none", LINE) + circle(980, 90, 6, "#2b1d14", 0))
    chart = (rect(930, 170, 60, 300, "#fff3bf", LINE, r=10)
             + "".join(path(f"M930 {y} L{950 if i % 2 else 960} {y}", "none", THIN) for i, y in enumerate(range(200, 460, 26)))
             + "".join(rect(944, y, 30, 20, c, THIN, r=4) for y, c in ((182, "#ff8787"), (230, "#ffd43b"), (290, "#69db7c"))))
    return shelf + jars + clock + chart


def floor():
    body = rect(-10, FLOOR_TOP, W + 20, H - FLOOR_TOP + 10, "#ffe8cc", LINE)
    for i, y in enumerate(range(FLOOR_TOP, H, 54)):
        for j, x in enumerate(range(-40, W + 40, 108)):
            if (i + j) % 2 == 0:
                body += path(f"M{x + i * 18} {y} L{x + 108 + i * 18} {y} L{x + 108 + (i + 1) * 18} {y + 54} "
                             f"L{x + (i + 1) * 18} {y + 54} Z", "#ffd8a8", 0)
    return body + rect(-10, FLOOR_TOP, W + 20, 10, "#e8b77a", 0)


def mat():
    return (ellipse(0, 0, 300, 80, "#74c0fc", LINE) + ellipse(0, 0, 260, 62, "#a5d8ff", 0)
            + ellipse(0, 0, 300, 80, "none", LINE) + "".join(circle(x, 0, 8, "#ffffff", 0) for x in (-200, -100, 0, 100, 200)))


def _objects():
    plant = (path("M-40 0 L-30 -70 L30 -70 L40 0 Z", "#ff922b", LINE) + rect(-44, -84, 88, 18, "#e8590c", LINE, r=6)
             + "".join(ellipse(x, y, 18, 40, "#40c057", THIN, rotate=r) for x, y, r in
                       ((-30, -130, -30), (0, -150, 0), (30, -130, 30), (-14, -120, -12), (16, -118, 14))))
    first_aid = (rect(-70, -100, 140, 100, "#ffffff", LINE, r=14) + rect(-26, -120, 52, 24, "none", LINE, r=8)
                 + path("M-14 -70 L14 -70 L14 -56 L28 -56 L28 -28 L14 -28 L14 -14 L-14 -14 L-14 -28 L-28 -28 L-28 -56 L-14 -56 Z",
                        "#ff5a5f", THIN))
    scale = (rect(-60, -30, 120, 30, "#dee2e6", LINE, r=10) + circle(0, -70, 44, "#ffffff", LINE)
             + circle(0, -70, 34, "#fff9db", 0) + path("M0 -70 L18 -88", "none", LINE, stroke="#ff5a5f")
             + rect(-8, -30, 16, 0.1, "none", 0))
    return {
        2: centred(140, 190, plant, 0.5, 0.97),
        3: centred(170, 150, first_aid, 0.5, 0.96),
        4: centred(160, 140, scale, 0.5, 0.97),
    }


def pictures():
    p = {
        "ClinicView_BG1.png": canvas(wall()),
        "ClinicView_OBj1.png": canvas(wall_things()),
        "ClinicView_BG2.png": canvas(floor()),
        "ClinicView_Panel.png": centred(620, 176, mat()),
        "ClinicView_Sidepanel.png": centred(164, 764, side_panel()),
        "ClinicView_UseTool1.png": Picture(*TWEEZERS, tweezers()),
        "ThronPlucker.png": Picture(*TWEEZERS, tweezers(thorn_held=True)),
        "ClinicView_UseTool2.png": centred(130, 110, ice_pack()),
        "ClinicView_UseTool3.png": Picture(*SPRAY, spray_bottle()),
        "ClinicView_UseTool3_1.png": Picture(*NOZZLE, spray_nozzle()),
        "ClinicView_UseTool4.png": Picture(*TUBE, ointment_tube()),
        "ClinicView_UseTool5.png": centred(170, 84, bandage_tool(1)),
        "ThronDumy1.png": Picture(52, 60, group(thorn(), 42, 52, scale=0.7)),
        "IceInjury.png": centred(130, 110, group(bruise(), scale=1.4), 0.5, 0.5),
        "CloseNormal.png": Picture(PROBE, PROBE, ""),
    }
    for d in range(2, 9):
        p[f"ClinicView_UseTool5_{d}.png"] = centred(170, 84, bandage_tool(d))
    for i, body in _icons().items():
        p[f"ClinicViewPanelTool_{i}.png"] = centred(ICON, ICON, body)
    for k, pic in _objects().items():
        p[f"ClinicView_OBj{k}.png"] = pic
    return p
