"""The loading screen: splash picture, later loading picture and the progress bar.

The loading layer is drawn at 80 % of its width, so the backgrounds are 1280 units wide with their art
stretched 1.25 times: on screen they fill the canvas and come out in proportion.
"""
from scenery import cloud, flower, grass_tufts, hills, pine_tree, round_tree, sky, sun
from style import OUTLINE, PALETTE, Picture, group, lettering, rect, shade

WIDE = "scale(1.25 1)"
WIDTH = 1280   # the picture, squeezed to 1024 on screen
ART_W = 1024   # width of the art before the 1.25 stretch
K = ART_W / 820  # the scene was laid out 820 wide: its x positions spread over the wider art


def landscape(seed):
    body = sky(ART_W, 768, key=f"loading{seed}")
    body += sun(700 * K, 120, 52)
    body += cloud(150 * K, 110, 190, 80) + cloud(520 * K, 70, 150, 64)
    body += hills(ART_W, 520, [90, 160, 110, 180, 120, 150, 140], "#8fd46b", seed)
    for x, h in ((60, 210), (150, 250), (660, 240), (760, 200)):
        body += pine_tree(x * K, 470 + (h % 30), h)
    body += hills(ART_W, 600, [60, 90, 50, 100, 70, 80], PALETTE["grass"], seed + 1)
    body += round_tree(90 * K, 600, 260, apples=4, seed=seed) + round_tree(735 * K, 610, 240, apples=3, seed=seed + 5)
    body += rect(-10, 560, ART_W + 20, 220, "#7ed957", 0, stroke=None)
    body += grass_tufts(ART_W, 640, 32, seed)
    for i, (x, y) in enumerate(((40, 700), (120, 660), (690, 690), (780, 650), (250, 730), (580, 735))):
        body += flower(x * K, y, 12, (PALETTE["pink"], PALETTE["yellow"], PALETTE["purple"], PALETTE["red"])[i % 4])
    return body


def title(cx, baseline, size):
    return (lettering("Fernhollow", size, cx + 6, baseline + 8, shade(OUTLINE, 1.0), width=size * 0.14) +
            lettering("Fernhollow", size, cx, baseline, PALETTE["sun"], width=size * 0.14))


def splash():
    art = landscape(3)
    art += group(title(0, 0, 130), f"translate({ART_W / 2} 370) scale(0.8 1)")
    return Picture(WIDTH, 768, group(art, WIDE))


def later_loading():
    art = landscape(11)
    art += group(title(0, 0, 86), f"translate({ART_W / 2} 300) scale(0.8 1)")
    return Picture(WIDTH, 768, group(art, WIDE))


def progress_back():
    w, h = 640, 60
    body = rect(4, 4, w - 8, h - 8, shade(PALETTE["trunk"], 0.8), (h - 8) / 2 * 1.25 * 0.8, extra="")
    body += rect(14, 13, w - 28, h - 26, "#5a3a1e", 14, stroke=None)
    return Picture(w, h, body)


def progress_bar():
    w, h = 612, 34
    stripes = "".join(f'<path d="M{x} 0 L{x + 20} 0 L{x + 4} {h} L{x - 16} {h} Z" fill="#ffffff" opacity="0.22"/>'
                      for x in range(0, w + 40, 44))
    body = (f'<clipPath id="bar"><rect x="0" y="0" width="{w}" height="{h}" rx="14"/></clipPath>'
            f'<g clip-path="url(#bar)"><rect x="0" y="0" width="{w}" height="{h}" fill="{PALETTE["green"]}"/>'
            f'{stripes}<rect x="0" y="3" width="{w}" height="9" fill="#ffffff" opacity="0.35"/></g>')
    return Picture(w, h, body)


def pictures():
    return {
        "Splash-Screen.png": splash(),
        "loading_bg.png": later_loading(),
        "Progress_back.png": progress_back(),
        "Progress_bar.png": progress_bar(),
    }
