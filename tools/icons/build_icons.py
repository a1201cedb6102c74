#!/usr/bin/env python3
"""Draws the desktop icons (hicolor PNG sizes and the scalable SVG) from the icon picture source."""
import argparse
import pathlib
import subprocess
import sys


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pictures", required=True, type=pathlib.Path)
    parser.add_argument("--out", required=True, type=pathlib.Path)
    parser.add_argument("--sizes", required=True, type=int, nargs="+")
    args = parser.parse_args()
    sys.path.insert(0, str(args.pictures))
    import icon
    import style

    args.out.mkdir(parents=True, exist_ok=True)
    scalable = args.out / "fernhollow.svg"
    scalable.write_text(style.svg(icon.icon()), encoding="utf-8")
    for size in args.sizes:
        folder = args.out / str(size)
        folder.mkdir(exist_ok=True)
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", str(folder / "fernhollow.png"),
                        str(scalable)], check=True)


if __name__ == "__main__":
    main()
