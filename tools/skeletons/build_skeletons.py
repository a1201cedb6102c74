#!/usr/bin/env python3
"""Builds every packaged skeleton from the rig sources.

Each module under the rig folder that defines `rigs()` contributes {skeleton name: builder}; a builder
returns a rig.Rig. For each rig this writes "NAME.json", "NAME.atlas" and the atlas pages "NAME_atlas.png"
("NAME_atlas2.png", ...) into the asset folder. The regions of a page are placed by a shelf packer and
drawn by one rsvg-convert run of an SVG that holds them all. A rig whose outputs would not change (same
digest of its texts and pages' SVG) is left alone; outputs of rigs no longer produced are removed.
"""
import argparse
import concurrent.futures
import hashlib
import importlib.util
import json
import multiprocessing
import os
import pathlib
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source tree clean

GENERATOR_VERSION = "1"
PAD = 2            # transparent pixels around each region on its page
MAX_PAGE = 2048


def load_modules(rigs: pathlib.Path, pictures: pathlib.Path):
    sys.path[:0] = [str(rigs), str(pictures)]
    builders = {}
    for path in sorted(rigs.glob("*.py")):
        name = path.stem
        module = sys.modules.get(name)
        if module is None:
            spec = importlib.util.spec_from_file_location(name, path)
            module = importlib.util.module_from_spec(spec)
            sys.modules[name] = module
            spec.loader.exec_module(module)
        if hasattr(module, "rigs"):
            for rig_name, build in module.rigs().items():
                if rig_name in builders:
                    raise SystemExit(f"skeleton '{rig_name}' is built by two modules")
                builders[rig_name] = build
    return builders


def pack(sizes):
    """Shelf packing of {name: (w, h)} into pages: [(page w, page h, {name: (x, y)})]."""
    order = sorted(sizes, key=lambda n: (-sizes[n][1], -sizes[n][0], n))
    area = sum((w + 2 * PAD) * (h + 2 * PAD) for w, h in sizes.values())
    widest = max(w for w, _ in sizes.values()) + 2 * PAD
    width = 256
    while width < MAX_PAGE and (width * width < area * 1.2 or width < widest):
        width *= 2
    if widest > width:
        raise SystemExit(f"a region is {widest} pixels wide, more than a page")
    pages, places, x, y, shelf = [], {}, 0, 0, 0
    for name in order:
        w, h = sizes[name][0] + 2 * PAD, sizes[name][1] + 2 * PAD
        if x + w > width:
            x, y, shelf = 0, y + shelf, 0
        if y + h > MAX_PAGE:
            pages.append((width, y, places))
            places, x, y, shelf = {}, 0, 0, 0
        places[name] = (x + PAD, y + PAD)
        x, shelf = x + w, max(shelf, h)
    pages.append((width, y + shelf, places))
    return pages


def page_file(rig_name, index):
    return f"{rig_name}_atlas{'' if index == 0 else index + 1}.png"


def page_svg(width, height, places, regions):
    parts = []
    for i, (name, (x, y)) in enumerate(sorted(places.items())):
        r = regions[name]
        x0, y0, x1, y1 = r.box
        parts.append(f'<clipPath id="region{i}"><rect x="{x}" y="{y}" width="{x1 - x0}" height="{y1 - y0}"/>'
                     f'</clipPath><g clip-path="url(#region{i})"><g transform="translate({x - x0} {y - y0})">'
                     f'{r.body}</g></g>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{"".join(parts)}</svg>')


def atlas_text(rig_name, pages, regions):
    lines = []
    for index, (width, height, places) in enumerate(pages):
        lines += [page_file(rig_name, index), f"size: {width}, {height}", "format: RGBA8888",
                  "filter: Linear, Linear", "repeat: none"]
        for name in sorted(places):
            x, y = places[name]
            w, h = regions[name].width, regions[name].height
            lines += [name, "  rotate: false", f"  xy: {x}, {y}", f"  size: {w}, {h}", f"  orig: {w}, {h}",
                      "  offset: 0, 0", "  index: -1"]
        lines.append("")
    return "\n".join(lines)


def check(rig):
    """Names that the skeleton refers to exist, so the runtime can load it."""
    bones = {b.name for b in rig.bones}
    slots = {s.name: s for s in rig.slots}
    for m in rig.motions:
        for bone in m.bones:
            if bone not in bones:
                raise SystemExit(f"{rig.name}: animation {m.name} keys missing bone '{bone}'")
        for slot, kinds in m.slots.items():
            if slot not in slots:
                raise SystemExit(f"{rig.name}: animation {m.name} keys missing slot '{slot}'")
            for t, name in kinds.get("attachment", []):
                if name is not None and name not in slots[slot].attachments:
                    raise SystemExit(f"{rig.name}: animation {m.name} shows missing '{name}' in '{slot}'")


def write_atomic(path: pathlib.Path, data: bytes):
    temporary = path.with_name(".tmp." + path.name)
    temporary.write_bytes(data)
    os.replace(temporary, path)


BUILDERS = {}  # filled before the worker processes fork, which find the builders here


def build_one(name, out: pathlib.Path, work: pathlib.Path, salt):
    rig = BUILDERS[name]()
    check(rig)
    sizes = {n: (r.width, r.height) for n, r in rig.regions.items()}
    pages = pack(sizes)
    skeleton = json.dumps(rig.json(), separators=(",", ":")) + "\n"
    atlas = atlas_text(name, pages, rig.regions)
    svgs = [page_svg(w, h, places, rig.regions) for w, h, places in pages]
    digest = hashlib.sha256("\0".join([salt, skeleton, atlas] + svgs).encode()).hexdigest()
    files = [f"{name}.json", f"{name}.atlas"] + [page_file(name, i) for i in range(len(pages))]
    stamp = work / "stamps" / (name + ".sha256")
    if stamp.exists() and stamp.read_text() == digest and all((out / f).exists() for f in files):
        return files, False
    for i, svg in enumerate(svgs):
        svg_path = work / "svg" / (page_file(name, i)[:-4] + ".svg")
        svg_path.write_text(svg, encoding="utf-8")
        temporary = out / (".tmp." + page_file(name, i))
        subprocess.run(["rsvg-convert", "-o", str(temporary), str(svg_path)], check=True)
        os.replace(temporary, out / page_file(name, i))
    write_atomic(out / f"{name}.atlas", atlas.encode())
    write_atomic(out / f"{name}.json", skeleton.encode())
    stamp.write_text(digest)
    return files, True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sources", required=True, type=pathlib.Path, help="the rig sources")
    parser.add_argument("--pictures", required=True, type=pathlib.Path, help="the picture sources they draw with")
    parser.add_argument("--out", required=True, type=pathlib.Path)
    parser.add_argument("--work", required=True, type=pathlib.Path)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    args = parser.parse_args()

    builders = load_modules(args.sources.resolve(), args.pictures.resolve())
    BUILDERS.update(builders)
    for directory in (args.out, args.work / "svg", args.work / "stamps"):
        directory.mkdir(parents=True, exist_ok=True)
    rsvg = subprocess.run(["rsvg-convert", "--version"], check=True, capture_output=True, text=True).stdout
    salt = GENERATOR_VERSION + rsvg.strip()

    produced, built = set(), 0
    context = multiprocessing.get_context("fork")
    with concurrent.futures.ProcessPoolExecutor(max_workers=max(1, args.jobs), mp_context=context) as pool:
        futures = [pool.submit(build_one, n, args.out, args.work, salt) for n in sorted(builders)]
        for future in futures:
            files, changed = future.result()
            produced.update(files)
            built += changed

    listing = args.work / "produced.txt"
    before = set(listing.read_text().split("\n")) - {""} if listing.exists() else set()
    for stale in sorted(before - produced):
        (args.out / stale).unlink(missing_ok=True)
    for stamp in sorted((args.work / "stamps").glob("*.sha256")):
        if stamp.stem not in builders:
            stamp.unlink()
    listing.write_text("".join(n + "\n" for n in sorted(produced)))
    (args.work / "rigs.txt").write_text("".join(n + "\n" for n in sorted(builders)))
    print(f"skeletons: {len(builders)} packaged, {built} built")


if __name__ == "__main__":
    main()
