#!/usr/bin/env python3
"""The rigs' page of the contact sheet: review shots, drawn by rig_shots, of each animal in the scenes of the games that
show it (bath, clinic, dance, dress-up, eating), posed and with its overlays set as the game would, and
the other rigs (talking character, celebration, balloon bursts, scenery) at a few moments.

Scene pictures are placed as the games place them; pictures not yet packaged are left out. The shots go
to OUT/shots/, and one page per animal (and one for the other rigs) to OUT/.
"""
import argparse
import json
import pathlib
import subprocess

CLINIC_STAND = {1: (118, 37), 2: (180, 2), 3: (208, 15), 4: (221, 24), 5: (169, 25), 6: (121, 20), 7: (196, 21),
                8: (193, 16), 9: (90, 31), 10: (147, 22)}
BATH_STAND = {1: (146, 73), 2: (222, 67), 3: (258, 60), 4: (251, 81), 5: (334, 176), 6: (288, 122), 7: (227, 61),
              8: (313, 129), 9: (282, 109), 10: (274, 125)}
DANCE_STAND = {1: (166, 245), 2: (234, 241), 3: (236, 233), 4: (241, 243), 5: (201, 238), 6: (172, 232),
               7: (239, 244), 8: (235, 241), 9: (161, 224), 10: (196, 246)}
DRESSUP_X = {1: 166, 2: 234, 3: 236, 4: 241, 5: 201, 6: 172, 7: 239, 8: 235, 9: 161, 10: 196}
EATING_SEAT = {1: (199, 239), 2: (189, 195), 3: (274, 200), 4: (260, 136), 5: (253, 238), 6: (100, 233),
               7: (229, 223), 8: (241, 212), 9: (133, 193), 10: (217, 203)}

BATH_OVERLAYS = [f"shampoo_{k}" for k in range(1, 8)] + [f"Shop_{k}" for k in range(1, 17)] + \
                [f"water_drop_{k}" for k in range(1, 19)] + [f"Dust_{k}" for k in range(1, 7)]
CLINIC_OVERLAYS = ([f"Injury/{k}" for k in range(12)] + [f"Injury/Cut_{c}" for c in range(1, 4)]
                   + [f"Injury/Bandage/{c}/{d}" for c in range(1, 4) for d in range(1, 9)]
                   + [f"Arrow/{k}" for k in range(12)] + [f"Arrow/Cut_{c}" for c in range(1, 4)]
                   + [f"Arrow/Bandage/{c}/1" for c in range(1, 4)]
                   + [f"Dressup/{kind}/{k}" for kind in ("Cap", "Goggles", "Belt") for k in range(1, 6)])


def sprite(name, x, y, sx=1, sy=1, **kw):
    return dict(picture=name, x=x, y=y, sx=sx, sy=sy, **kw)


def hidden(names, shown=()):
    alpha = {n: 0 for n in names}
    alpha.update({n: 1 for n in shown})
    return alpha


def clinic_room():
    tools = [(83, 687), (85, 529), (83, 378), (84, 220), (90, 65)]
    return ([sprite("ClinicView_BG1.png", 512, 384), sprite("ClinicView_OBj1.png", 512, 384),
             sprite("ClinicView_BG2.png", 512, 384), sprite("ClinicView_Panel.png", 505, 148),
             sprite("ClinicView_Sidepanel.png", 89, 381)]
            + [sprite(f"ClinicViewPanelTool_{i}.png", x, y) for i, (x, y) in enumerate(tools, 1)])


def bath_pond(front):
    scenery = [(1024, 484), (608, 474), (934, 42), (159, 438), (897, 210), (307, 51), (439, 53), (686, 43),
               (177, 497)]
    if front:
        return [sprite("BathView_Water2.png", 601, 233)] + [
            sprite("BathView_Panel.png", x, y) for x, y in ((162, 631), (163, 484), (164, 337), (167, 188))]
    return ([sprite("DanceView_BG1.png", 512, 384), sprite("EatingView_BG2.png", 512, 384)]
            + [sprite(f"BathView_BGObj{k}.png", x, y) for k, (x, y) in enumerate(scenery, 1)]
            + [sprite("BathView_Water3.png", 571, 299)])


def animal_shots(n):
    bath_scale = 0.6 if n in (5, 6, 8, 9, 10) else 0.8
    bx, by = BATH_STAND[n]
    cx, cy = CLINIC_STAND[n]
    dx, dy = DANCE_STAND[n]
    ex, ey = EATING_SEAT[n]
    bath = dict(skeleton=f"BathViewAnimation{n}", x=bx, y=by, sx=bath_scale, sy=bath_scale)
    clinic = dict(skeleton=f"Clinic_Animal{n}", x=cx, y=cy, sx=0.9, sy=0.9)
    arrows = ["Arrow/5", "Arrow/6", "Arrow/7"]
    shots = [
        dict(name=f"animal{n}_bath_dirty", layers=bath_pond(False) + [
            dict(bath, animation="Animation_1", time=0.4)] + bath_pond(True)),
        dict(name=f"animal{n}_bath_lather", layers=bath_pond(False) + [
            dict(bath, animation="Animation_1", time=1.3,
                 alpha=hidden(BATH_OVERLAYS, [o for o in BATH_OVERLAYS if o.startswith(("shampoo", "Shop"))]))]
             + bath_pond(True)),
        dict(name=f"animal{n}_bath_wet", layers=bath_pond(False) + [
            dict(bath, animation="Animation_2", time=0.8,
                 alpha=hidden(BATH_OVERLAYS, [o for o in BATH_OVERLAYS if o.startswith("water")]))]
             + bath_pond(True)),
        dict(name=f"animal{n}_clinic", layers=clinic_room() + [
            dict(clinic, animation="Animation_1", time=0.6,
                 alpha={a: 1 for a in arrows})]),
        dict(name=f"animal{n}_clinic_treated", layers=clinic_room() + [
            dict(clinic, animation="Animation_3", time=0.7,
                 alpha=hidden(CLINIC_OVERLAYS, ["Injury/Bandage/1/2", "Injury/Bandage/2/5", "Injury/Bandage/3/8",
                                                "Arrow/Bandage/2/1", "Injury/9"]))]),
        dict(name=f"animal{n}_dressup", layers=[
            sprite("EatingView_BG1.png", 512, 384), sprite("EatingView_BG2.png", 512, 384),
            sprite("Dressup_Panel.png", 938, 388),
            dict(skeleton=f"Clinic_Animal{n}", x=DRESSUP_X[n], y=170, sx=0.6, sy=0.6, animation="Animation_2",
                 time=0.5, alpha=hidden(CLINIC_OVERLAYS, [f"Dressup/Cap/{1 + n % 5}", f"Dressup/Goggles/{1 + (n + 2) % 5}",
                                                         f"Dressup/Belt/{1 + (n + 4) % 5}"]))]),
        dict(name=f"animal{n}_eating", layers=[
            sprite("EatingView_BG1.png", 512, 384), sprite("EatingView_BG2.png", 512, 384),
            dict(skeleton=f"BathViewAnimation{n}", x=ex, y=ey, sx=0.7, sy=0.7, animation="Eating", time=0.55,
                 alpha=hidden(BATH_OVERLAYS)),
            sprite("EatingView_Table.png", 512, 174), sprite("EatingView_Plate.png", 555, 390, 0.7, 0.7),
            sprite("EatingView_FruitCutting1_2.png", 551, 433, 1, 1)]),
    ]
    for d, t in ((1, 0.5), (2, 0.4), (3, 0.3), (4, 1.4)):
        shots.append(dict(name=f"animal{n}_dance_{d}", layers=[
            sprite("DanceView_BG1.png", 512, 384, 1.25), sprite("DanceView_BG2.png", 512, 384, 1.25),
            sprite("DanceView_floor.png", 479, 276), sprite("DanceStage1.png", 595, 335),
            dict(skeleton=f"Clinic_Animal{n}", x=dx, y=dy, sx=0.6, sy=0.6, animation=f"Dance_{d}", time=t,
                 alpha=hidden(CLINIC_OVERLAYS))]))
    return shots


TITLE_CHARACTERS = ((1, 251, 131, -0.4, 0.4, 0), (3, 143, 327, -0.25, 0.25, 0), (4, 675, -200, 1, 1, 0),
                    (5, 707, -70, 0.6, 0.6, 0), (6, 1160, 132, -0.55, 0.55, 0), (8, -190, -82, 0.55, 0.55, 10),
                    (9, 84, 224, 0.3, 0.3, 0))
CAGE_HIPPOS = ((652, 508, 0.2, 0.2), (865, 220, 0.2, 0.2), (307, 163, 0.3, 0.3), (218, 423, -0.2, 0.2),
               (179, 510, -0.2, 0.2))


def other_shots():
    shots = [dict(name="title_characters", layers=[
        sprite("Main_sky.png", 512, 552), sprite("Main_BG.png", 512, 251)] + [
        dict(skeleton=f"BathViewAnimation{n}", x=x, y=y, sx=sx, sy=sy, rotation=r, animation="Animation_1",
             time=0.3 * n, alpha=hidden(BATH_OVERLAYS)) for n, x, y, sx, sy, r in TITLE_CHARACTERS] + [
        sprite("Main_play_button.png", 511, 340)])]
    shots.append(dict(name="cage_hippos", layers=[sprite("CageView_BG5.png", 512, 384)] + [
        dict(skeleton="Clinic_Animal5", x=x, y=y, sx=sx, sy=sy, animation="Animation_1", time=0.4 * i,
             alpha=hidden(CLINIC_OVERLAYS)) for i, (x, y, sx, sy) in enumerate(CAGE_HIPPOS)]))
    meadow = [sprite("EatingView_BG1.png", 512, 384), sprite("EatingView_BG2.png", 512, 384)]
    for t in (0.2, 0.9):
        shots.append(dict(name=f"scenery_{t}", layers=meadow + [
            dict(skeleton="Dance_Tree", x=1200, y=407, sx=-1.5, sy=1.5, animation="Animation", time=t),
            dict(skeleton="Dance_Tree2", x=35, y=457, animation="Animation", time=t),
            dict(skeleton="Dance_Tree2", x=274, y=483, sx=0.7, sy=0.7, animation="Animation", time=t + 0.5),
            dict(skeleton="Sun", x=4, y=635, sx=1.2, sy=1.2, animation="Animation", time=t * 5),
            dict(skeleton="Birds", x=500, y=704, animation="Animation", time=t),
            dict(skeleton="Grass_1", x=820, y=-2, animation="Animation", time=t),
            dict(skeleton="Grass_2", x=-2, y=-2, animation="Animation", time=t)]))
    for anim, t in (("Animation_1", 0.3), ("Animation_2", 0.25), ("Animation_2", 0.5), ("Animation_7", 0.4)):
        shots.append(dict(name=f"character_{anim}_{t}", layers=[
            sprite("Intro_Panel.png", 550, 200),
            dict(skeleton="Popoup_Character", x=170, y=40, sx=-0.35, sy=0.35, animation=anim, time=t)]))
    for t in (0.3, 1.0, 1.7):
        shots.append(dict(name=f"celebration_{t}", layers=[
            dict(skeleton="Particale_2", x=512, y=384, animation="Animation", time=t)], background="#5a7fa8"))
    for c in range(1, 5):
        shots.append(dict(name=f"balloon_burst_{c}", layers=meadow + [
            dict(skeleton="Ballone_Particale", x=300 + 0 * c, y=400, animation=f"Animation_{c}", time=0.12),
            dict(skeleton="Ballone_Particale", x=700, y=400, animation=f"Animation_{c}", time=0.35)]))
    return shots


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rigs", required=True, type=pathlib.Path, help="the generator's list of rigs")
    parser.add_argument("--assets", required=True, type=pathlib.Path)
    parser.add_argument("--tool", required=True, type=pathlib.Path, help="the rig_shots program")
    parser.add_argument("--out", required=True, type=pathlib.Path)
    args = parser.parse_args()
    rigs = set(args.rigs.read_text().split())
    shots = [s for n in range(1, 11) for s in animal_shots(n)] + other_shots()
    kept = []
    for shot in shots:
        if any("skeleton" in layer and layer["skeleton"] not in rigs for layer in shot["layers"]):
            continue
        shot["layers"] = [layer for layer in shot["layers"]
                          if "picture" not in layer or (args.assets / layer["picture"]).exists()]
        kept.append(shot)
    shot_dir = args.out / "shots"
    shot_dir.mkdir(parents=True, exist_ok=True)
    (args.out / "shots.json").write_text(json.dumps(kept, indent=1))
    subprocess.run([str(args.tool), str(args.out / "shots.json"), str(args.assets), str(shot_dir)], check=True)
    pages = {}
    for shot in kept:
        pages.setdefault(shot["name"].split("_")[0], []).append(shot["name"])
    for page, names in pages.items():
        command = ["montage", "-define", "png:exclude-chunks=date,time", "-pointsize", "14", "-font", "DejaVu-Sans",
                   "-geometry", "512x384+6+6", "-tile", "4x", "-background", "#d8d8d8"]
        for name in names:
            command += ["-label", name, str(shot_dir / (name + ".png"))]
        subprocess.run(command + [str(args.out / (page + ".png"))], check=True)
    print(f"rig contact sheet: {len(kept)} shots on {len(pages)} pages in {args.out}")


if __name__ == "__main__":
    main()
