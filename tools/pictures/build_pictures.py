#!/usr/bin/env python3
"""Builds every packaged picture from the picture sources.

Each module under the source folder that defines `pictures()` contributes {file name: Picture}; a module may
also define `aliases()` returning {file name: name of a picture it repeats}. Each picture's SVG goes into the
work folder and is rasterised with rsvg-convert into the asset folder, only when its SVG changed since the
last run. Pictures that are no longer produced are removed from the asset folder.

A module may also define `lettered_pictures(words)`: the pictures that carry words, drawn with words(name).
Each is drawn again for every compiled catalogue other than English that has its "picture" entry, as
<code>/<file name>.
"""
import argparse
import concurrent.futures
import gettext
import hashlib
import importlib.util
import os
import pathlib
import shutil
import subprocess
import sys

GENERATOR_VERSION = "1"


def load_modules(root: pathlib.Path):
    sys.path.insert(0, str(root))
    modules = []
    for path in sorted(root.rglob("*.py")):
        relative = path.relative_to(root).with_suffix("")
        name = ".".join(relative.parts)
        module = sys.modules.get(name)
        if module is None:
            spec = importlib.util.spec_from_file_location(name, path)
            module = importlib.util.module_from_spec(spec)
            sys.modules[name] = module
            spec.loader.exec_module(module)
        modules.append((str(path.relative_to(root)), module))
    return modules


def collect(modules):
    """All pictures and aliases by file name; a name given twice is an error."""
    owner, pictures, aliases = {}, {}, {}
    for source, module in modules:
        entries = [("picture", n, p) for n, p in module.pictures().items()] if hasattr(module, "pictures") else []
        if hasattr(module, "aliases"):
            entries += [("alias", n, p) for n, p in module.aliases().items()]
        for kind, name, value in entries:
            if name in owner:
                raise SystemExit(f"picture '{name}' is produced by both {owner[name]} and {source}")
            if "/" in name or not name:
                raise SystemExit(f"{source}: bad picture file name '{name}'")
            owner[name] = source
            if kind == "picture":
                if value.width <= 0 or value.height <= 0:
                    raise SystemExit(f"{source}: '{name}' has an empty size")
                pictures[name] = value
            else:
                aliases[name] = value
    return pictures, aliases


def translated(modules, catalogues: pathlib.Path):
    """The lettered pictures of every other language, by <code>/<file name>."""
    out = {}
    if catalogues is None or not catalogues.is_dir():
        return out
    for mo in sorted(catalogues.glob("*.mo")):
        if mo.stem == "en":
            continue
        with open(mo, "rb") as f:
            catalogue = gettext.GNUTranslations(f)
        for _, module in modules:
            if not hasattr(module, "lettered_pictures"):
                continue
            english = module.lettered_pictures(lambda name: name)
            words = {name: catalogue.pgettext("picture", name) for name in english}
            drawn = module.lettered_pictures(lambda name: words[name])
            out.update({f"{mo.stem}/{name}": drawn[name] for name in english if words[name] != name})
    return out


def rsvg_version():
    return subprocess.run(["rsvg-convert", "--version"], check=True, capture_output=True, text=True).stdout.strip()


def rasterise(name, document, digest, work: pathlib.Path, out: pathlib.Path, size):
    svg_path = work / "svg" / (name + ".svg")
    svg_path.write_text(document, encoding="utf-8")
    target = out / name
    temporary = target.parent / (".tmp." + target.name)
    subprocess.run(["rsvg-convert", "-w", str(size[0]), "-h", str(size[1]), "-o", str(temporary), str(svg_path)],
                   check=True)
    os.replace(temporary, target)
    (work / "stamps" / (name + ".sha256")).write_text(digest)
    return name


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sources", required=True, type=pathlib.Path)
    parser.add_argument("--out", required=True, type=pathlib.Path)
    parser.add_argument("--work", required=True, type=pathlib.Path)
    parser.add_argument("--catalogues", type=pathlib.Path, help="the compiled catalogues (locale/ of the assets)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    args = parser.parse_args()

    modules = load_modules(args.sources.resolve())
    style = sys.modules["style"]
    pictures, aliases = collect(modules)
    pictures.update(translated(modules, args.catalogues))
    for directory in (args.out, args.work / "svg", args.work / "stamps"):
        directory.mkdir(parents=True, exist_ok=True)
    for name in pictures:
        for folder in (args.out, args.work / "svg", args.work / "stamps"):
            (folder / name).parent.mkdir(parents=True, exist_ok=True)

    salt = GENERATOR_VERSION + rsvg_version()
    jobs = []
    for name in sorted(pictures):
        document = style.svg(pictures[name])
        digest = hashlib.sha256((salt + document).encode()).hexdigest()
        stamp = args.work / "stamps" / (name + ".sha256")
        if (args.out / name).exists() and stamp.exists() and stamp.read_text() == digest:
            continue
        jobs.append((name, document, digest, (pictures[name].width, pictures[name].height)))

    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = [pool.submit(rasterise, n, d, h, args.work, args.out, s) for n, d, h, s in jobs]
        for future in concurrent.futures.as_completed(futures):
            future.result()

    produced = set(pictures)
    for name, source in sorted(aliases.items()):
        if source not in pictures:
            print(f"warning: picture '{name}' repeats '{source}', which no picture source draws", file=sys.stderr)
            continue
        target = args.out / name
        if not target.exists() or target.read_bytes() != (args.out / source).read_bytes():
            shutil.copyfile(args.out / source, target)
        produced.add(name)

    listing = args.work / "produced.txt"
    before = set(listing.read_text().split("\n")) - {""} if listing.exists() else set()
    for stale in sorted(before - produced):
        (args.out / stale).unlink(missing_ok=True)
        (args.work / "stamps" / (stale + ".sha256")).unlink(missing_ok=True)
    listing.write_text("".join(n + "\n" for n in sorted(produced)))
    print(f"pictures: {len(produced)} packaged, {len(jobs)} drawn")


if __name__ == "__main__":
    main()
