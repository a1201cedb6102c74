#!/usr/bin/env python3
"""Builds every packaged sound (MP3) from the sources under assets/sounds/.

A sound is rebuilt only when its recipe or this generator changed: the hash of both is kept in a stamp
file beside the build, and a sound whose stamp matches and whose MP3 exists is left alone.
"""
import argparse
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, str(Path(__file__).parent))

import catalog  # noqa: E402
import pcm  # noqa: E402
import render_effect  # noqa: E402
import render_music  # noqa: E402
import render_voice  # noqa: E402

VOICE_LEAD = 0.03   # seconds of silence before a spoken line
VOICE_TAIL = 0.06   # and after it
FIT_MARGIN = 0.15   # the MP3 adds its encoder delay and pads to whole frames, about 0.08 s
LONGEST_INSTRUCTION = 4.95
FASTEST_WPM = 195
# lame's own defaults apart from these; no ID3 tag, so the bytes depend on the samples alone
LAME = ["lame", "--quiet", "--noreplaygain", "-q", "2", "--cbr"]


def _voice(job, work):
    line = job.recipe["line"]
    spoken = render_voice.render(line, job.recipe["voice"], job.recipe["policy"], work,
                                 padding=VOICE_LEAD + VOICE_TAIL + FIT_MARGIN)
    # the silence trim cuts mid-wave: short fades keep the cut from clicking
    spoken = [pcm.fade(ch, 0.008, 0.03) for ch in spoken]
    spoken = pcm.fit_level(spoken, catalog.KINDS["voice"]["loudness"])
    lead, tail = [0.0] * int(VOICE_LEAD * pcm.RATE), [0.0] * int(VOICE_TAIL * pcm.RATE)
    sound = [lead + ch + tail for ch in spoken]
    seconds = len(sound[0]) / pcm.RATE
    pace = render_voice.words(line["text"]) * 60 / pcm.speech_span(sound)
    if pace > FASTEST_WPM:
        raise ValueError(f"{job.name}: spoken at {pace:.0f} words a minute")
    if "end_of_voice" in line and seconds > LONGEST_INSTRUCTION:
        raise ValueError(f"{job.name}: lasts {seconds:.2f} s")
    return sound


def _render(job, work):
    if job.renderer == "voice":
        return _voice(job, work)
    if job.renderer == "effect":
        sound = render_effect.render(job.recipe)
    else:
        sound = render_music.render(job.recipe)
    return pcm.fit_level(sound, catalog.KINDS[job.kind]["loudness"])


def build(job, out_dir, work_root):
    with tempfile.TemporaryDirectory(dir=work_root) as work:
        sound = _render(job, work)
        wav = Path(work) / "sound.wav"
        mp3 = Path(work) / "sound.mp3"
        pcm.write_wav(wav, sound)
        mode = "m" if len(sound) == 1 else "j"
        subprocess.run(LAME + ["-b", str(catalog.KINDS[job.kind]["bitrate"]), "-m", mode, str(wav), str(mp3)],
                       check=True)
        target = Path(out_dir) / job.name
        target.parent.mkdir(parents=True, exist_ok=True)
        os.replace(mp3, target)
    return job.name


def _stamp(stamps, job):
    return Path(stamps) / (job.name + ".stamp")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--sources", type=Path, default=Path(__file__).resolve().parents[2] / "assets" / "sounds")
    parser.add_argument("--out", type=Path, required=True, help="the packaged asset folder")
    parser.add_argument("--stamps", type=Path, required=True, help="folder of the recipe hashes, in the build tree")
    parser.add_argument("--catalogues", type=Path, help="the compiled catalogues (locale/ of the assets)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    args = parser.parse_args()
    for folder in (args.out, args.stamps):
        folder.mkdir(parents=True, exist_ok=True)

    generator = catalog.generator_digest()
    every = catalog.jobs(args.sources, args.catalogues)
    todo = []
    for job in every:
        digest = job.digest(generator)
        stamp = _stamp(args.stamps, job)
        current = stamp.exists() and stamp.read_text() == digest and (args.out / job.name).exists()
        if not current:
            todo.append((job, digest))
    # the longest renders first, so that the pool ends together
    todo.sort(key=lambda item: item[0].renderer != "music")
    if todo:
        with ProcessPoolExecutor(max_workers=max(1, min(args.jobs, len(todo)))) as pool:
            futures = [(job, digest, pool.submit(build, job, args.out, args.stamps)) for job, digest in todo]
            failures = []
            for job, digest, future in futures:
                try:
                    future.result()
                    _stamp(args.stamps, job).parent.mkdir(parents=True, exist_ok=True)
                    _stamp(args.stamps, job).write_text(digest)
                except Exception as error:  # report every failed sound, then fail the build
                    failures.append(f"{job.name}: {error}")
            if failures:
                sys.exit("sound build failed:\n  " + "\n  ".join(failures))
    print(f"sounds: {len(todo)} built, {len(every) - len(todo)} up to date")


if __name__ == "__main__":
    main()
