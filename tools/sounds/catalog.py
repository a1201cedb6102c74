"""Reads the sound sources under assets/sounds/ into a list of jobs, one per packaged file."""
import gettext
import hashlib
import importlib.util
import json
from dataclasses import dataclass
from pathlib import Path

# loudness of each kind of sound (dB, see pcm.loudness_db) and its MP3 bit rate (kbit/s)
KINDS = {
    "voice": {"loudness": -18.0, "bitrate": 96},
    "effect": {"loudness": -19.0, "bitrate": 96},
    "music": {"loudness": -20.0, "bitrate": 160},
}


@dataclass(frozen=True)
class Job:
    name: str        # packaged file name
    kind: str        # a key of KINDS
    renderer: str    # voice, effect or music
    recipe: dict     # everything the renderer reads

    def digest(self, generator_digest):
        data = json.dumps([self.kind, self.renderer, self.recipe, KINDS[self.kind]], sort_keys=True)
        return hashlib.sha256((generator_digest + data).encode()).hexdigest()


def _module(path):
    found = importlib.util.spec_from_file_location(f"sounds_{path.stem}", path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def _catalogues(folder):
    """The compiled catalogues by language code (locale/<code>.mo of the packaged assets)."""
    if folder is None or not folder.is_dir():
        return {}
    out = {}
    for mo in sorted(folder.glob("*.mo")):
        with open(mo, "rb") as f:
            out[mo.stem] = gettext.GNUTranslations(f)
    return out


def voice_jobs(voices, catalogues):
    """Each voice in English under its own name and, for every other catalogue, as <code>/<name>.

    The sentence spoken is the catalogue's "voice" entry; English falls back to voices.json's text and a
    language without the entry has no file of its own (the game then plays the English one).
    """
    out = []
    for code in ["en"] + sorted(c for c in catalogues if c != "en"):
        voice = dict(voices["voice"], **voices.get("languages", {}).get(code, {}))
        for line in voices["lines"]:
            spoken = catalogues[code].pgettext("voice", line["file"]) if code in catalogues else line["file"]
            if spoken == line["file"]:
                if code != "en":
                    continue
                spoken = line["text"]
            said = dict(line, text=spoken)
            if code != "en":
                said.pop("variant", None)
            name = line["file"] if code == "en" else f"{code}/{line['file']}"
            out.append(Job(name, "voice", "voice", {"line": said, "voice": voice, "policy": voices["instruction_policy"]}))
    return out


def jobs(sources: Path, catalogues: Path = None):
    voices = json.loads((sources / "voices.json").read_text())
    out = voice_jobs(voices, _catalogues(catalogues))
    out += [Job(name, "effect", "effect", recipe) for name, recipe in _module(sources / "effects.py").EFFECTS.items()]
    out += [Job(name, song.get("kind", "music"), "music", song)
            for name, song in _module(sources / "music.py").SONGS.items()]
    names = [job.name for job in out]
    duplicates = {n for n in names if names.count(n) > 1}
    if duplicates:
        raise ValueError(f"sounds defined twice: {sorted(duplicates)}")
    return out


def generator_digest():
    """Hash of the generator's own code: a change to it rebuilds every sound."""
    h = hashlib.sha256()
    for path in sorted(Path(__file__).parent.glob("*.py")):
        h.update(path.name.encode())
        h.update(path.read_bytes())
    return h.hexdigest()
