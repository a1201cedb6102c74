#!/usr/bin/env python3
"""Writes property lists (Apple XML plist) from the Python sources of a folder.

Every module in the source folder defines `plists()` returning {packaged file name: value}. With
--particles each value is checked against the particle definition format (docs/formats.md).
"""
import argparse
import importlib.util
import pathlib
import plistlib
import sys

REALS = ["duration", "emission_rate", "lifetime", "lifetime_variance", "angle", "angle_variance", "speed",
         "speed_variance", "gravity_x", "gravity_y", "position_variance_x", "position_variance_y", "start_size",
         "start_size_variance", "end_size", "end_size_variance", "start_spin", "start_spin_variance", "end_spin",
         "end_spin_variance"]
COLOURS = ["start_color", "start_color_variance", "end_color", "end_color_variance"]
PARTICLE_KEYS = {"texture": str, "max_particles": int, "additive": bool, **{k: float for k in REALS},
                 **{k: list for k in COLOURS}}


def check_particle(name, definition, assets: pathlib.Path, pictures: set):
    missing = sorted(set(PARTICLE_KEYS) - set(definition))
    extra = sorted(set(definition) - set(PARTICLE_KEYS))
    if missing or extra:
        raise SystemExit(f"{name}: missing keys {missing}, unknown keys {extra}")
    for key, kind in PARTICLE_KEYS.items():
        value = definition[key]
        if type(value) is not kind:
            raise SystemExit(f"{name}: '{key}' must be {kind.__name__}, not {type(value).__name__}")
        if kind is list and (len(value) != 4 or not all(type(c) is float and 0 <= c <= 1 for c in value)):
            raise SystemExit(f"{name}: '{key}' must be four reals in 0..1")
    if definition["max_particles"] <= 0 or definition["lifetime"] <= 0:
        raise SystemExit(f"{name}: needs particles and a lifetime")
    if pictures and definition["texture"] not in pictures:
        raise SystemExit(f"{name}: texture '{definition['texture']}' is not a packaged picture")


def load(path: pathlib.Path):
    spec = importlib.util.spec_from_file_location(path.stem, path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sources", required=True, type=pathlib.Path)
    parser.add_argument("--out", required=True, type=pathlib.Path)
    parser.add_argument("--particles", action="store_true")
    parser.add_argument("--pictures", type=pathlib.Path, help="list of packaged pictures that textures must name")
    args = parser.parse_args()
    sys.path.insert(0, str(args.sources.resolve()))
    pictures = set(args.pictures.read_text().split()) if args.pictures and args.pictures.exists() else set()
    args.out.mkdir(parents=True, exist_ok=True)
    for path in sorted(args.sources.glob("*.py")):
        module = load(path)
        if not hasattr(module, "plists"):
            continue
        for name, value in sorted(module.plists().items()):
            if args.particles:
                check_particle(name, value, args.out, pictures)
            data = plistlib.dumps(value, fmt=plistlib.FMT_XML, sort_keys=True)
            target = args.out / name
            if not target.exists() or target.read_bytes() != data:
                temporary = args.out / (".tmp." + name)
                temporary.write_bytes(data)
                temporary.replace(target)


if __name__ == "__main__":
    main()
