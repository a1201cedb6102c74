"""The ten animal dens as their pictures need them (cage and cleaning games): theme, scenery kinds, waters,
long-grass patch and pond basin.

Points are the game's layer points (y up, 1024 x 768 canvas), with the 88-unit wide-screen margin already
added for nodes anchored to an edge (so den 1's object 3, written (141 - 88, 475) by the game, is (53, 475)).
Den 1's scenery and den 5's are the ones the games name; the others sit around the open ground of their
dens. The dirt lists here are the first draft of the layouts: the cleaning game's tables
(games/CleaningView/cleaning_dens.cpp) lay out the dirt of every den, and its layout test checks them
against these pictures. A den whose water is a picture of its own has no basin in its background.
"""
from dataclasses import dataclass, field

PARK = (100000000, 100000000)


def pictures():
    return {}


@dataclass(frozen=True)
class Water:
    picture: str
    x: float
    y: float
    scale: float
    z: int


@dataclass(frozen=True)
class Den:
    theme: str
    scenery: list                    # (kind, x, y) per object number 1..count
    water: Water | None
    water_items: list                # 3 points (water dirt, or flying objects for dens 4, 7, 10)
    litter: list = field(default_factory=list)
    heaps: list = field(default_factory=list)
    tufts: list = field(default_factory=list)
    grass_patch: tuple = (700, 590, 150, 70)   # centre and half size of the long-grass patch
    pond: tuple | None = None        # centre and radii of the pond basin drawn in the background


LITTER_1 = [(626, 332), (296, 474), (344, 263), (406, 386), (535, 372), (424, 472), (323, 362), (642, 250),
            (291, 420), (533, 434), (655, 367), (366, 312), (361, 465), (756, 275), (747, 429), (390, 428)]
HEAPS_1 = [(500, 239), (458, 413), (338, 393), (731, 376), (426, 337), (642, 423), (603, 366)]
TUFTS_1 = [(754, 628), (672, 633), (641, 585), (665, 567), (750, 594), (759, 547), (699, 550)]

LITTER_6 = [(300, 300), (352, 420), (410, 262), (452, 370), (508, 468), (540, 300), (596, 404), (640, 262),
            (694, 350), (736, 452), (262, 388), (470, 500), (582, 520), (676, 500), (760, 300), (332, 500)]
HEAPS_6 = [(420, 440), (364, 330), (496, 360), (560, 240), (640, 440), (716, 262), (270, 460)]
TUFTS_6 = [(420, 590), (480, 618), (540, 585), (600, 615), (452, 560), (520, 548), (580, 560)]

DENS = {
    1: Den("forest",
           [("rocks", 720, 578), ("stones", 716, 585), ("pine", 53, 475), ("mushrooms", 204, 409), ("bush", 34, 393),
            ("rock", 72, 214), ("rock", 465, 563), ("tree", 561, 639), ("pine", 823, 611), ("reeds", 866, 433),
            ("tree", 1112, 581), ("stump", *PARK), ("rocks", 869, 357), ("reeds", 790, 456), ("sign", 221, 539),
            ("bush", 1055, 328), ("bush", 1002, 72), ("log", 504, 53), ("flowers", 79, 411), ("stones", 512, 186)],
           Water("CleaningView_Water_front.png", 887, 353, 0.9, 2), [(887, 405), (865, 369), (813, 390)],
           LITTER_1, HEAPS_1, TUFTS_1, (705, 590, 90, 60)),
    2: Den("savanna",
           [("bigrock", 120, 600), ("acacia", 300, 640), ("grass", 210, 520), ("bush", 760, 640), ("acacia", 900, 620),
            ("rock", 960, 470), ("grass", 990, 360), ("sign", 850, 520), ("rocks", 120, 300), ("grass", 410, 60),
            ("flowers", 640, 60), ("stones", 1000, 260), ("log", 360, 560), ("grass", *PARK), ("grass", *PARK),
            ("grass", *PARK), ("bush", 60, 160), ("rock", 230, 90), ("flowers", 560, 560)],
           Water("CageView_ObjWater2.png", 519, 462, 1.0, 12), [(470, 470), (560, 480), (520, 440)],
           [(260, 320), (320, 250), (360, 380), (420, 300), (480, 250), (560, 320), (620, 260), (680, 330),
            (740, 270), (300, 430), (660, 410), (770, 380), (820, 300), (400, 210), (600, 200), (720, 460)],
           [(470, 360), (380, 300), (560, 250), (640, 370), (300, 360), (720, 320), (520, 310)],
           [(650, 580), (700, 600), (750, 570), (680, 550), (620, 610), (730, 620), (600, 560)],
           (680, 588, 110, 55)),
    3: Den("jungle",
           [("palm", 960, 600), ("rock", 330, 640), ("bush", 460, 650), ("tree", 700, 640), ("bigrock", 980, 420),
            ("bush", 1000, 300), ("sign", 850, 560), ("rocks", 560, 600), ("flowers", 420, 70), ("reeds", 240, 470),
            ("bush", 1000, 150), ("grass", 640, 60)],
           Water("CleaningView_Water_front.png", 70, 427, 1.0, 6), [(150, 450), (185, 420), (140, 400)],
           [(300, 320), (360, 250), (420, 380), (470, 290), (530, 240), (580, 350), (640, 270), (700, 340),
            (760, 260), (330, 420), (520, 440), (640, 450), (790, 400), (440, 190), (610, 190), (250, 250)],
           [(400, 330), (500, 380), (560, 280), (690, 410), (330, 270), (760, 330), (620, 220)],
           [(640, 560), (700, 580), (760, 550), (670, 530), (610, 590), (740, 600), (580, 540)],
           (680, 570, 120, 55)),
    4: Den("treetops",
           [("vines", 300, 700), ("vines", 560, 710), ("palm", 960, 610), ("tree", 110, 640), ("bananas", 420, 620),
            ("bush", 560, 600), ("rock", 1000, 430), ("bush", 1010, 300), ("sign", 860, 520), ("rope", 220, 560),
            ("flowers", 240, 80), ("grass", 700, 60), ("stump", 80, 250), ("bush", 40, 420), ("rocks", 1000, 180),
            ("vines", 820, 720), ("stones", 512, 186)],
           None, [(420, 560), (560, 520), (820, 460)],
           LITTER_1, HEAPS_1, TUFTS_1, (705, 590, 90, 60)),
    5: Den("river",
           [("rocks", 349, 232), ("tree", 454, 695), ("bush", 729, 626), ("rock", 304, 613), ("bush", 444, 572),
            ("rock", 629, 512), ("tree and bush", 1006, 565), ("bush", 185, 557), ("reeds", 851, 346), ("bush", 145, 110),
            ("rock", 203, 331), ("flowers", 321, 136), ("log", 665, 197), ("reed bed", 120, 60), ("hedge", 1058, 267),
            ("bushes", 7, 515)],
           Water("CageView_ObjWater5.png", 391, 358, 1.0, 3), [(340, 370), (420, 390), (460, 340)],
           [(600, 290), (660, 330), (720, 290), (780, 270), (590, 380), (650, 400), (720, 380), (780, 440),
            (700, 440), (610, 455), (540, 480), (470, 490), (400, 480), (320, 495), (760, 340), (830, 470)],
           [(640, 270), (700, 340), (760, 400), (600, 430), (520, 500), (360, 505), (840, 480)],
           [(560, 620), (610, 600), (660, 630), (540, 580), (600, 560), (660, 580), (700, 610)],
           (620, 600, 100, 50)),
    6: Den("bamboo", [("bamboo", *PARK)] * 14,
           Water("CleaningView_Water_front.png", 1012, 371, 1.0, 12), [(980, 390), (1040, 370), (1000, 350)],
           LITTER_6, HEAPS_6, TUFTS_6, (510, 590, 130, 58)),
    7: Den("rocks",
           [("bigrock", 140, 620), ("pine", 300, 650), ("rocks", 460, 640), ("tree", 560, 660), ("bigrock", 960, 600),
            ("bush", 1000, 430), ("rock", 990, 300), ("sign", 860, 520), ("stones", 230, 520), ("flowers", 420, 70),
            ("grass", 640, 60), ("bush", 40, 170), ("rocks", 60, 380), ("grass", 820, 640), ("log", 280, 70),
            ("rock", 1010, 180), ("stones", 512, 186)],
           None, [(400, 560), (560, 520), (840, 460)],
           LITTER_1, HEAPS_1, TUFTS_1, (705, 590, 90, 60)),
    8: Den("plain",
           [("acacia", 150, 640), ("acacia", 880, 660), ("bush", 400, 640), ("rock", 560, 630), ("grass", 280, 580),
            ("bush", 1000, 440), ("sign", 860, 540), ("rocks", 1000, 300), ("grass", 200, 80), ("flowers", 440, 60),
            ("grass", 640, 70), ("stones", 1010, 190), ("bush", 60, 420), ("rock", 60, 260), ("grass", *PARK),
            ("flowers", 760, 600), ("log", 40, 120), ("grass", 1030, 640), ("bush", 480, 600), ("rock", 720, 650),
            ("flowers", 250, 610), ("stones", 512, 186)],
           None, [(660, 230), (720, 262), (764, 222)],
           [(280, 320), (330, 250), (380, 400), (440, 300), (500, 240), (560, 330), (620, 330), (690, 320),
            (430, 520), (290, 470), (820, 320), (800, 420), (470, 460), (620, 490), (360, 190), (700, 170)],
           [(400, 340), (500, 400), (600, 300), (700, 470), (330, 380), (760, 360), (540, 260)],
           [(640, 560), (700, 590), (750, 560), (670, 530), (610, 590), (730, 610), (590, 540)],
           (680, 575, 120, 55), (712, 240, 104, 46)),
    9: Den("grassland",
           [("bush", 140, 640), ("tree", 300, 660), ("grass", 440, 640), ("flowers", 380, 50), ("bush", 680, 650),
            ("grass", 820, 650), ("pine", 960, 640), ("sign", 230, 560), ("rocks", 60, 280), ("flowers", 400, 70),
            ("grass", 620, 60), ("bush", 40, 150), ("rock", 760, 610), ("reeds", 900, 470), ("stones", 280, 80),
            ("flowers", 840, 560), ("stones", 512, 186)],
           Water("CleaningView_Water_front.png", 1017, 381, 1.0, 12), [(990, 400), (1050, 380), (1010, 360)],
           LITTER_6, HEAPS_6, TUFTS_6, (510, 590, 130, 58)),
    10: Den("autumn",
            [("tree", 140, 650), ("burrow", 420, 640), ("bush", 640, 650), ("tree", 900, 660), ("bush", 1000, 430),
             ("rock", 990, 300), ("sign", 860, 540), ("mushrooms", 240, 520), ("rocks", 60, 300), ("flowers", 400, 70),
             ("grass", 640, 60), ("stump", 60, 160), ("log", 1000, 180), ("stones", 512, 186)],
            None, [(400, 520), (560, 560), (720, 500)],
            [(260, 320), (320, 250), (370, 390), (430, 300), (490, 240), (550, 330), (610, 260), (680, 330),
             (740, 260), (300, 450), (640, 420), (780, 390), (500, 450), (380, 190), (720, 200), (820, 310)],
            [(400, 350), (520, 400), (580, 270), (700, 360), (320, 380), (760, 460), (440, 262)],
            [(640, 590), (700, 610), (750, 580), (670, 560), (610, 610), (730, 630), (590, 570)],
            (680, 595, 120, 55)),
}

# Animal 6's own scenery (its CageView_BGObj pictures are never shown).
PANDA_SCENERY = [("bamboo", 607, 661), ("bamboo", 377, 585), ("bush", 634, 544), ("bamboo", 910, 680),
                 ("bamboo", 1068, 466), ("rocks", 1010, 375), ("pine", 368, 709), ("bush", 1040, 162),
                 ("rock", 12, 213), ("bamboo", 274, 631), ("sign", 235, 617), ("bamboo", *PARK), ("stones", 582, 190)]

CAGE_SCENE = 5
CAGE_POND = (798, 166)
