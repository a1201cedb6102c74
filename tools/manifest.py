#!/usr/bin/env python3
"""Lists every packaged file into manifest.txt: one line per file, "<sha256> <size> <name>", sorted by name."""
import hashlib
import pathlib
import sys


def main():
    folder = pathlib.Path(sys.argv[1])
    lines = []
    for path in sorted(folder.iterdir(), key=lambda p: p.name.encode()):
        if not path.is_file() or path.name == "manifest.txt" or path.name.startswith("."):
            continue
        data = path.read_bytes()
        lines.append(f"{hashlib.sha256(data).hexdigest()} {len(data)} {path.name}\n")
    text = "".join(lines)
    target = folder / "manifest.txt"
    if not target.exists() or target.read_text(encoding="utf-8") != text:
        target.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
