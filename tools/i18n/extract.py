#!/usr/bin/env python3
"""Writes the message template po/fernhollow.pot: every text the child sees or hears.

- texts in the code, marked with engine::tr("...") (xgettext --keyword=tr);
- voices (context "voice"): the id is the English voice's file name, the translation its sentence;
- pictures that carry words (context "picture"): the id is the picture's name, the translation its words;
- the balloon game's words, from the question records.
With --check the template is compared with the committed one instead, and every catalogue po/<code>.po
must translate every message of it (msgcmp); a test runs it.
"""
import argparse
import json
import subprocess
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True
ROOT = Path(__file__).resolve().parents[2]
SOURCES = ["core", "engine", "games", "screens", "services", "platform"]
HEADER = ('msgid ""\nmsgstr ""\n"Project-Id-Version: fernhollow\\n"\n"MIME-Version: 1.0\\n"\n'
          '"Content-Type: text/plain; charset=UTF-8\\n"\n"Content-Transfer-Encoding: 8bit\\n"\n\n')


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def entry(msgid, context=None, comment=None):
    out = f"#. {comment}\n" if comment else ""
    out += f"msgctxt {quoted(context)}\n" if context else ""
    return out + f"msgid {quoted(msgid)}\nmsgstr \"\"\n\n"


def code_entries(work):
    files = sorted(str(p.relative_to(ROOT)) for d in SOURCES for p in (ROOT / d).rglob("*") if p.suffix in (".cpp", ".h"))
    out = Path(work) / "code.pot"
    subprocess.run(["xgettext", "--language=C++", "--keyword=tr", "--from-code=UTF-8", "--omit-header",
                    "--add-location=file", "--sort-by-file", "-o", str(out)] + files, cwd=ROOT, check=True)
    return out.read_text(encoding="utf-8") if out.exists() else ""


def module(path):
    sys.path.insert(0, str(path.parent))
    import importlib.util
    spec = importlib.util.spec_from_file_location(path.stem, path)
    found = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(found)
    return found


def data_entries():
    voices = json.loads((ROOT / "assets/sounds/voices.json").read_text(encoding="utf-8"))
    out = "".join(entry(line["file"], "voice", line["text"]) for line in voices["lines"])
    lettered = module(ROOT / "assets/pictures/lettered.py").LETTERED
    out += "".join(entry(name, "picture", words) for name, words in lettered.items())
    out += "".join(entry(word, comment="a balloon's word") for word in module(ROOT / "assets/data/ballon_pop.py").ANIMALS)
    return out


def template():
    with tempfile.TemporaryDirectory() as work:
        raw = Path(work) / "raw.pot"
        raw.write_text(HEADER + code_entries(work) + data_entries(), encoding="utf-8")
        done = subprocess.run(["msguniq", "--use-first", str(raw)], check=True, capture_output=True, text=True)
        return done.stdout


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=ROOT / "po" / "fernhollow.pot")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    text = template()
    if args.check:
        if not args.out.exists() or args.out.read_text(encoding="utf-8") != text:
            sys.exit(f"{args.out} is out of date: run tools/i18n/extract.py")
        for catalogue in sorted(args.out.parent.glob("*.po")):
            if subprocess.run(["msgcmp", str(catalogue), str(args.out)]).returncode != 0:
                sys.exit(f"{catalogue} lacks translations (msgmerge --update {catalogue} {args.out}, then translate)")
        return
    args.out.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
