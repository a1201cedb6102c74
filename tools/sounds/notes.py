"""The note notation of the music sources.

A melodic line is a string of tokens "PITCH:BEATS": pitches like C4, F#5 or Bb3, several joined by "+"
for a chord, "-" for a rest. A trailing ">" accents a note, a trailing "'" plays it softly. "|" marks a
bar and is ignored. A drum line is a pattern of sixteenth steps: "x" a hit, "o" a soft hit, "." nothing;
it repeats until its section ends.
"""
import re

NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
PITCH = re.compile(r"^([A-G])([#b]?)(-?\d)$")
VELOCITY = {">": 1.25, "'": 0.6}


def frequency(pitch):
    m = PITCH.match(pitch)
    if not m:
        raise ValueError(f"bad pitch {pitch!r}")
    name, accidental, octave = m.groups()
    midi = 12 * (int(octave) + 1) + NAMES[name] + {"#": 1, "b": -1, "": 0}[accidental]
    return 440.0 * 2 ** ((midi - 69) / 12)


def melodic(line):
    """[(start beat, length in beats, [frequencies], velocity)] and the line's total beats."""
    events = []
    beat = 0.0
    for token in line.split():
        if token == "|":
            continue
        velocity = 1.0
        if token[-1] in VELOCITY:
            velocity = VELOCITY[token[-1]]
            token = token[:-1]
        pitches, _, length = token.partition(":")
        if not length:
            raise ValueError(f"note {token!r} has no length")
        length = float(length)
        if pitches != "-":
            events.append((beat, length, [frequency(p) for p in pitches.split("+")], velocity))
        beat += length
    return events, beat


def drums(pattern, beats):
    """[(start beat, velocity)] of a sixteenth-step pattern repeated over the given number of beats."""
    steps = [c for c in pattern if c in "xo."]
    if not steps:
        raise ValueError(f"empty drum pattern {pattern!r}")
    hits = []
    for i in range(int(round(beats * 4))):
        c = steps[i % len(steps)]
        if c != ".":
            hits.append((i / 4, 1.0 if c == "x" else 0.55))
    return hits
