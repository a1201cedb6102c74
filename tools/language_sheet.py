#!/usr/bin/env python3
"""A contact sheet of the intro popup of every mini-game in every language, for review.

Runs the headless game once per game and language (`--play` on the game's first slot, a `shot` while the
instruction shows), then puts the frames on one page per language:
    tools/language_sheet.py --game build/platform/fernhollow --out build/language_sheet
"""
import argparse
import pathlib
import subprocess
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[1]
GAMES = 10        # slot s opens game index (s mod 10) + 1
SHOWN_AT = 2.6    # seconds after the game opens: the text has faded in, the voice is playing


def languages():
    return sorted(p.stem for p in (ROOT / "po").glob("*.po"))


def shoot(game, code, slot, frame, work):
    script = work / "script.txt"
    script.write_text(f"wait {SHOWN_AT}\nshot {frame}\n")
    subprocess.run([str(game), "--headless", "--lang", code, "--play", str(slot), "--seed", "1",
                    "--data-dir", str(work / "data"), "--script", str(script)], check=True,
                   stderr=subprocess.DEVNULL)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", required=True, type=pathlib.Path, help="the fernhollow program")
    parser.add_argument("--out", required=True, type=pathlib.Path)
    parser.add_argument("--lang", action="append", help="only these languages (repeatable)")
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        work = pathlib.Path(folder)
        for code in args.lang or languages():
            frames = []
            for slot in range(GAMES):
                frame = work / f"{code}_{slot + 1:02d}.png"
                shoot(args.game, code, slot, frame, work)
                frames += ["-label", f"{code}: game {slot + 1}", str(frame)]
            page = args.out / f"intro_{code}.png"
            subprocess.run(["montage", "-define", "png:exclude-chunks=date,time", "-pointsize", "16",
                            "-geometry", "512x384+6+6", "-tile", "4x"] + frames + [str(page)], check=True)
            print(page)


if __name__ == "__main__":
    main()
