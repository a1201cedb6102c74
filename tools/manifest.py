#!/usr/bin/env python3
"""Lists every packaged file into manifest.txt: one line per file, "<sha256> <size> <name>", sorted by name;
files in folders (a language's voices and pictures) are named with their folder, "de/<name>"."""
import hashlib
import pathlib
import sys


def main():
    folder = pathlib.Path(sys.argv[1])
    lines = []
    for path in sorted(folder.rglob("*"), key=lambda p: p.relative_to(folder).as_posix().encode()):
        name = path.relative_to(folder).as_posix()
        if not path.is_file() or name == "manifest.txt" or any(part.startswith(".") for part in path.relative_to(folder).parts):
            continue
        data = path.read_bytes()
        lines.append(f"{hashlib.sha256(data).hexdigest()} {len(data)} {name}\n")
    text = "".join(lines)
    target = folder / "manifest.txt"
    if not target.exists() or target.read_text(encoding="utf-8") != text:
        target.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
