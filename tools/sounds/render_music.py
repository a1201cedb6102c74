"""Renders a song of assets/sounds/music.py to a stereo sound.

A looped song wraps the tails of its last notes round to its start, so that its end runs on into its
start. A song with a fixed length gets its tempo from that length and fades out over its last moment.
"""
import math
from operator import add

import instruments
import notes
import synth


def _section_beats(section, song):
    lengths = {name: notes.melodic(line)[1] for name, line in section.items()
               if song["tracks"][name]["instrument"] in instruments.PITCHED}
    if len(set(lengths.values())) != 1:
        raise ValueError(f"tracks of a section differ in length: {lengths}")
    return next(iter(lengths.values()))


def _events(song):
    """Per track: [(start beat, held beats, frequencies, velocity)] over the whole form; and the total beats."""
    tracks = {name: [] for name in song["tracks"]}
    beat = 0.0
    for label in song["form"]:
        section = song["sections"][label]
        beats = _section_beats(section, song)
        for name, line in section.items():
            if song["tracks"][name]["instrument"] in instruments.DRUMS:
                tracks[name] += [(beat + b, 0, None, v) for b, v in notes.drums(line, beats)]
            else:
                tracks[name] += [(beat + b, n, f, v) for b, n, f, v in notes.melodic(line)[0]]
        beat += beats
    return tracks, beat


def _track(instrument, events, beat_s, frames, wrap):
    out = [0.0] * frames
    strum = instruments.STRUM.get(instrument, 0.0)
    for start, held, freqs, velocity in events:
        at = synth.seconds(start * beat_s)
        if freqs is None:
            synth.mix_into(out, synth.scaled(instruments.hit(instrument), velocity), at, wrap)
            continue
        for k, f in enumerate(freqs):
            sound = instruments.note(instrument, f, held * beat_s * 0.92)
            synth.mix_into(out, synth.scaled(sound, velocity / math.sqrt(len(freqs))),
                           at + synth.seconds(k * strum), wrap)
    return out


def render(song):
    tracks, beats = _events(song)
    loop = song.get("loop", False)
    if loop:
        beat_s = 60.0 / song["tempo"]
        frames = synth.seconds(beats * beat_s)
    else:
        beat_s = song["length"] / beats
        frames = synth.seconds(song["length"])
    left = [0.0] * frames
    right = [0.0] * frames
    for name, setup in song["tracks"].items():
        mono = _track(setup["instrument"], tracks[name], beat_s, frames, loop)
        angle = (setup.get("pan", 0.0) + 1) * math.pi / 4
        gain = setup.get("gain", 1.0) * math.sqrt(2)
        left = list(map(add, left, synth.scaled(mono, gain * math.cos(angle))))
        right = list(map(add, right, synth.scaled(mono, gain * math.sin(angle))))
    if not loop:
        end = synth.seconds(song.get("fade", 0.3))
        for ch in (left, right):
            for i in range(end):
                ch[frames - 1 - i] *= i / end
    return [left, right]
