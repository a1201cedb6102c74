#!/usr/bin/env python3
"""Copies the game's fonts from Debian's font packages into the asset folder, each with its licence."""
import argparse
import pathlib
import shutil


def copy_if_changed(source: pathlib.Path, target: pathlib.Path):
    data = source.read_bytes()
    if not target.exists() or target.read_bytes() != data:
        temporary = target.with_name(".tmp." + target.name)
        temporary.write_bytes(data)
        temporary.replace(target)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--table", required=True, type=pathlib.Path)
    parser.add_argument("--out", required=True, type=pathlib.Path)
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    for line in args.table.read_text().splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        name, package, font = line.split("\t")
        font_path = pathlib.Path(font)
        licence = pathlib.Path("/usr/share/doc") / package / "copyright"
        for needed in (font_path, licence):
            if not needed.exists():
                raise SystemExit(f"{needed} is missing: install {package} (tools/setup.sh)")
        copy_if_changed(font_path, args.out / name)
        stem = name.rsplit(".", 1)[0]
        copy_if_changed(licence, args.out / f"{stem}.LICENSE.txt")


if __name__ == "__main__":
    main()
