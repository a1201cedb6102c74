"""Recipes of the sound effects, one per packaged file.

A recipe is {"length": s, "seed": n, "layers": [...]} with optional "loop" (the end runs on into the start).
Layer types: "tone" (wave, freq, to = end freq, vibrato = [Hz, semitones]), "noise", "pluck" (freq,
brightness, sustain) and "bell" (freq, partials = [[ratio, level, decay s]]). Every layer has "at", "dur",
"gain", an envelope "env" ([[t, level], ...], held after the last point) with an optional exponential
"decay" (s), an optional "filter" [lowpass|highpass|bandpass, Hz, end Hz or None, q] with "poles", and an
optional "tremolo" [strokes per second, depth]. A "scatter" layer places `count` copies of its "layer" at
random times in "span", with random "freq" (and "glide" ratio) and "gain" from the given ranges.
"""

HIT = [[0, 0], [0.002, 1]]
GLASS = [[1, 1.0, 0.25], [2.76, 0.35, 0.12], [5.4, 0.15, 0.06]]
CHIME = [[1, 1.0, 0.6], [2.0, 0.3, 0.35], [3.0, 0.15, 0.2], [4.2, 0.08, 0.12]]
METAL = [[1, 1.0, 0.05], [2.3, 0.6, 0.04], [3.9, 0.35, 0.03]]

NOTE = {"G5": 783.99, "C6": 1046.5, "E6": 1318.51, "F6": 1396.91, "G6": 1567.98, "A6": 1760.0,
        "C7": 2093.0, "D7": 2349.32, "E7": 2637.02}


def run(names, start, step, partials, dur, gain=1.0):
    """Bell notes one after the other."""
    return [{"type": "bell", "freq": NOTE[n], "partials": partials, "at": start + i * step, "dur": dur, "gain": gain}
            for i, n in enumerate(names)]


def twinkles(count, span, gain=(0.15, 0.35), low=2200, high=5500):
    return {"type": "scatter", "count": count, "span": list(span), "freq": [low, high], "gain": list(gain),
            "layer": {"type": "bell", "partials": GLASS, "dur": 0.25}}


def grains(count, span, cutoff, gain=(0.3, 0.8)):
    """Short clicks of filtered noise: crackle and crunch."""
    return {"type": "scatter", "count": count, "span": list(span), "gain": list(gain),
            "layer": {"type": "noise", "dur": 0.012, "env": HIT, "decay": 0.003,
                      "filter": ["bandpass", cutoff, None, 1.0]}}


def bubbles(count, span, low, high, gain=(0.15, 0.4)):
    return {"type": "scatter", "count": count, "span": list(span), "freq": [low, high], "glide": 1.8,
            "gain": list(gain), "layer": {"type": "tone", "dur": 0.035, "env": [[0, 0], [0.004, 1]], "decay": 0.012}}


def chomp(at):
    return [
        {"type": "noise", "at": at, "dur": 0.2, "env": [[0, 0], [0.01, 1]], "decay": 0.05,
         "filter": ["bandpass", 900, 600, 0.8]},
        {"type": "tone", "at": at, "dur": 0.12, "freq": 130, "to": 70, "env": HIT, "decay": 0.035, "gain": 0.7},
        grains(6, (at + 0.01, at + 0.12), 2800, (0.2, 0.5)),
    ]


def chew(at):
    return [
        {"type": "tone", "wave": "reed", "at": at, "dur": 0.3, "freq": 150, "to": 185,
         "env": [[0, 0], [0.08, 1], [0.2, 0.8], [0.3, 0]], "filter": ["lowpass", 700, None, 0.8], "gain": 0.8},
        {"type": "noise", "at": at + 0.05, "dur": 0.18, "env": [[0, 0], [0.02, 1], [0.18, 0]],
         "filter": ["bandpass", 1300, 900, 1.5], "gain": 0.35},
        grains(4, (at + 0.04, at + 0.2), 2200, (0.15, 0.35)),
    ]


def snip(at):
    return [
        {"type": "noise", "at": at, "dur": 0.05, "env": HIT, "decay": 0.012, "filter": ["highpass", 4000, None, 0.8],
         "gain": 0.4},
        {"type": "bell", "at": at, "dur": 0.12, "freq": 3100, "partials": METAL, "gain": 0.2},
        {"type": "noise", "at": at + 0.005, "dur": 0.13, "env": [[0, 0], [0.01, 1], [0.06, 0.7], [0.13, 0]],
         "filter": ["bandpass", 5200, 3500, 1.5]},
    ]


EFFECTS = {
    "tap button.mp3": {"length": 0.14, "seed": 1, "layers": [
        {"type": "tone", "dur": 0.12, "freq": 1150, "to": 650, "env": HIT, "decay": 0.028},
        {"type": "tone", "dur": 0.06, "freq": 2300, "to": 1300, "env": HIT, "decay": 0.012, "gain": 0.2},
        {"type": "noise", "dur": 0.012, "env": HIT, "decay": 0.003, "filter": ["highpass", 3000, None, 0.7],
         "gain": 0.15},
    ]},
    "Sparkle 1.mp3": {"length": 0.75, "seed": 11, "layers": [
        *run(["E6", "G6", "C7"], 0.0, 0.07, GLASS, 0.5),
        twinkles(6, (0.08, 0.45)),
    ]},
    "Sparkle 2.mp3": {"length": 1.0, "seed": 12, "layers": [
        *run(["C6", "E6", "G6", "C7", "E7"], 0.0, 0.06, GLASS, 0.55),
        twinkles(10, (0.1, 0.65)),
        {"type": "noise", "dur": 0.9, "env": [[0, 0], [0.25, 1], [0.9, 0]], "filter": ["highpass", 6500, None, 0.7],
         "gain": 0.06},
    ]},
    "Sparkle 3.mp3": {"length": 0.9, "seed": 13, "layers": [
        {"type": "tone", "dur": 0.5, "freq": 1400, "to": 4200, "vibrato": [22, 0.8],
         "env": [[0, 0], [0.05, 0.4], [0.3, 0.3], [0.5, 0]], "gain": 0.5},
        *run(["C6", "D7", "A6", "F6", "E7", "C7", "G6", "A6"], 0.02, 0.045, GLASS, 0.4, 0.7),
        twinkles(8, (0.2, 0.6)),
    ]},
    "Common_movein.mp3": {"length": 0.65, "seed": 21, "layers": [
        {"type": "noise", "dur": 0.65, "env": [[0, 0], [0.38, 1], [0.65, 0]], "filter": ["bandpass", 350, 2800, 1.6]},
        {"type": "noise", "dur": 0.65, "env": [[0, 0], [0.4, 1], [0.65, 0]], "filter": ["lowpass", 600, None, 0.7],
         "gain": 0.35},
    ]},
    "Eating.mp3": {"length": 1.0, "seed": 31, "layers": chomp(0.0) + chomp(0.32) + chomp(0.64)},
    "eating 2.mp3": {"length": 1.0, "seed": 32, "layers": chew(0.0) + chew(0.42)},
    "eyebrow hair pick.mp3": {"length": 0.35, "seed": 41, "layers": [
        {"type": "pluck", "dur": 0.32, "freq": 880, "brightness": 0.85, "sustain": 0.985, "env": HIT},
        {"type": "noise", "dur": 0.01, "env": HIT, "decay": 0.002, "filter": ["highpass", 5000, None, 0.7],
         "gain": 0.4},
        {"type": "tone", "at": 0.01, "dur": 0.07, "freq": 900, "to": 1900, "env": HIT, "decay": 0.02, "gain": 0.35},
    ]},
    "towel RUB.mp3": {"length": 0.7, "seed": 51, "layers": [
        {"type": "noise", "dur": 0.7, "env": [[0, 0], [0.04, 1], [0.62, 1], [0.7, 0]], "tremolo": [5.5, 0.85],
         "filter": ["bandpass", 1800, None, 0.7]},
        {"type": "noise", "dur": 0.7, "env": [[0, 0], [0.04, 1], [0.62, 1], [0.7, 0]], "tremolo": [5.5, 0.85],
         "filter": ["lowpass", 450, None, 0.7], "gain": 0.5},
    ]},
    "sponge rub.mp3": {"length": 1.25, "seed": 52, "layers": [
        {"type": "noise", "dur": 1.25, "env": [[0, 0], [0.06, 1], [1.1, 1], [1.25, 0]], "tremolo": [3.2, 0.9],
         "filter": ["bandpass", 1100, 800, 2.0]},
        bubbles(14, (0.05, 1.15), 600, 1800),
    ]},
    "sponge.mp3": {"length": 1.65, "seed": 53, "layers": [
        {"type": "noise", "dur": 1.65, "env": [[0, 0], [0.08, 1], [1.5, 1], [1.65, 0]], "tremolo": [2.4, 0.85],
         "filter": ["lowpass", 900, None, 1.2], "poles": 2},
        bubbles(20, (0.05, 1.55), 400, 1300),
    ]},
    "spray.mp3": {"length": 0.6, "seed": 61, "layers": [
        {"type": "noise", "dur": 0.6, "env": [[0, 0], [0.02, 1], [0.42, 0.75], [0.6, 0]],
         "filter": ["highpass", 3500, None, 0.7], "poles": 2},
        {"type": "noise", "dur": 0.55, "env": [[0, 0], [0.03, 1], [0.55, 0]], "filter": ["bandpass", 6500, None, 1.5],
         "gain": 0.4},
    ]},
    "shower.mp3": {"length": 3.0, "seed": 62, "loop": True, "overlap": 0.5, "layers": [
        {"type": "noise", "dur": 3.5, "env": [[0, 1]], "filter": ["bandpass", 2600, None, 0.5], "gain": 0.7},
        {"type": "noise", "dur": 3.5, "env": [[0, 1]], "filter": ["lowpass", 400, None, 0.7], "gain": 0.3},
        {"type": "scatter", "count": 45, "span": [0, 3.45], "freq": [1500, 4200], "glide": 1.5, "gain": [0.08, 0.25],
         "layer": {"type": "tone", "dur": 0.025, "env": [[0, 0], [0.002, 1]], "decay": 0.006}},
    ]},
    "Scissors.mp3": {"length": 0.45, "seed": 71, "layers": snip(0.0) + snip(0.2)},
    "Bomb Blast.mp3": {"length": 1.5, "seed": 81, "layers": [
        {"type": "tone", "dur": 0.8, "freq": 110, "to": 32, "env": HIT, "decay": 0.25},
        {"type": "noise", "dur": 1.5, "env": HIT, "decay": 0.35, "filter": ["lowpass", 1500, 180, 0.8], "poles": 2,
         "gain": 1.4},
        grains(25, (0.04, 0.7), 2200, (0.1, 0.4)),
    ]},
    "ICE.mp3": {"length": 1.0, "seed": 91, "layers": [
        {"type": "noise", "dur": 0.9, "env": [[0, 0], [0.15, 1], [0.9, 0]], "filter": ["highpass", 5000, None, 0.7],
         "gain": 0.25},
        {"type": "scatter", "count": 14, "span": [0, 0.5], "freq": [2500, 6000], "gain": [0.2, 0.45],
         "layer": {"type": "bell", "dur": 0.4, "partials": [[1, 1, 0.2], [2.41, 0.5, 0.12], [3.87, 0.3, 0.07]]}},
        grains(22, (0.0, 0.55), 3200, (0.2, 0.6)),
    ]},
    "Balloon Blast.mp3": {"length": 0.4, "seed": 101, "layers": [
        {"type": "noise", "dur": 0.25, "env": HIT, "decay": 0.035, "filter": ["bandpass", 1600, None, 0.6],
         "gain": 1.3},
        {"type": "tone", "dur": 0.15, "freq": 320, "to": 80, "env": HIT, "decay": 0.05, "gain": 0.6},
        {"type": "noise", "at": 0.02, "dur": 0.35, "env": HIT, "decay": 0.09, "filter": ["lowpass", 700, None, 0.7],
         "gain": 0.3},
    ]},
    "Wrong error 3.mp3": {"length": 0.6, "seed": 111, "layers": [
        {"type": "tone", "wave": "square", "dur": 0.2, "freq": 330, "env": [[0, 0], [0.01, 1], [0.17, 0.8], [0.2, 0]],
         "filter": ["lowpass", 1400, None, 0.7]},
        {"type": "tone", "wave": "square", "at": 0.23, "dur": 0.35, "freq": 247, "to": 220,
         "env": [[0, 0], [0.01, 1], [0.28, 0.7], [0.35, 0]], "filter": ["lowpass", 1200, None, 0.7]},
    ]},
    "Object Find.mp3": {"length": 0.9, "seed": 121, "layers": [
        *run(["C6", "G6", "C7"], 0.0, 0.1, CHIME, 0.7),
        twinkles(6, (0.2, 0.6), (0.1, 0.25)),
    ]},
    "tool_particle.mp3": {"length": 1.1, "seed": 131, "layers": [
        {"type": "tone", "dur": 0.7, "freq": 800, "to": 2400, "vibrato": [7, 0.5],
         "env": [[0, 0], [0.1, 0.5], [0.45, 0.35], [0.7, 0]], "gain": 0.35},
        twinkles(16, (0.05, 0.8), (0.15, 0.4), 2000, 6000),
    ]},
    "ending particle.mp3": {"length": 1.8, "seed": 141, "layers": [
        *run(["C7", "G6", "E6", "C6", "G5"], 0.0, 0.09, CHIME, 0.6, 0.8),
        *run(["C6", "E6", "G6"], 0.45, 0.0, CHIME, 1.3, 0.5),
        twinkles(14, (0.1, 1.2), (0.1, 0.3)),
    ]},
    "entry_Sound.mp3": {"length": 0.35, "seed": 151, "layers": [
        {"type": "tone", "dur": 0.14, "freq": 300, "to": 950, "env": HIT, "decay": 0.06},
        {"type": "tone", "wave": "triangle", "at": 0.05, "dur": 0.3, "freq": 620, "vibrato": [18, 1.0], "env": HIT,
         "decay": 0.08, "gain": 0.5},
    ]},
    "Tooth Paste.mp3": {"length": 0.5, "seed": 161, "layers": [
        {"type": "noise", "dur": 0.45, "env": [[0, 0], [0.3, 1], [0.45, 0]], "filter": ["bandpass", 450, 1500, 3.0]},
        {"type": "tone", "dur": 0.4, "freq": 190, "to": 420, "env": [[0, 0], [0.25, 1], [0.4, 0]],
         "filter": ["lowpass", 800, None, 0.7], "gain": 0.3},
        bubbles(3, (0.3, 0.42), 500, 900, (0.2, 0.4)),
    ]},
}
