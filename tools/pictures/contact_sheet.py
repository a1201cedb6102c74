#!/usr/bin/env python3
"""Contact sheet pages: every packaged picture with its file name, 48 to a page, for review."""
import argparse
import pathlib
import subprocess

PER_PAGE = 48


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pictures", required=True, type=pathlib.Path, help="the generator's list of pictures")
    parser.add_argument("--assets", required=True, type=pathlib.Path)
    parser.add_argument("--out", required=True, type=pathlib.Path)
    args = parser.parse_args()
    names = [n for n in args.pictures.read_text().split("\n") if n]
    args.out.mkdir(parents=True, exist_ok=True)
    for old in args.out.glob("page_*.png"):
        old.unlink()
    for page, start in enumerate(range(0, len(names), PER_PAGE), start=1):
        batch = names[start:start + PER_PAGE]
        command = ["montage", "-define", "png:exclude-chunks=date,time", "-label", "%t", "-pointsize", "13",
                   "-font", "DejaVu-Sans", "-geometry", "220x165+8+8", "-tile", "8x", "-background", "#d8d8d8",
                   "-texture", "pattern:checkerboard"]
        for name in batch:
            command += ["-label", name, str(args.assets / name)]
        command.append(str(args.out / f"page_{page:02d}.png"))
        subprocess.run(command, check=True)
    print(f"contact sheet: {len(names)} pictures on {(len(names) + PER_PAGE - 1) // PER_PAGE} pages in {args.out}")


if __name__ == "__main__":
    main()
