"""The instruments of the music: each turns (frequency, held seconds) into samples, tail included."""
import random
from operator import add

import synth

MARIMBA = [[1, 1.0, 0.45], [4.0, 0.22, 0.09], [9.9, 0.06, 0.03]]
GLOCKEN = [[1, 1.0, 0.9], [2.0, 0.25, 0.45], [3.0, 0.12, 0.3], [4.2, 0.06, 0.2]]
STEEL = [[1, 1.0, 0.55], [2.0, 0.55, 0.35], [3.0, 0.25, 0.2], [4.0, 0.1, 0.12]]


def _held(wave, freq, held, attack, release, level=0.8, vibrato=None):
    n = synth.seconds(held + release)
    env = synth.envelope([[0, 0], [attack, 1.0], [attack + 0.05, level], [held, level], [held + release, 0]], n)
    return synth.times(synth.oscillator(wave, freq, n, vibrato=vibrato), env)


def _struck(partials, freq, held, ring):
    n = synth.seconds(max(held, 0.05) + ring)
    tone = synth.bell(freq, n, partials)
    # damp the ring once the next note is due so lines stay clear
    env = synth.envelope([[0, 1], [held, 1], [held + ring, 0]], n)
    return synth.times(tone, env)


def marimba(freq, held, _rng):
    return _struck(MARIMBA, freq, held, 0.35)


def glocken(freq, held, _rng):
    return _struck(GLOCKEN, freq, held, 0.8)


def steel(freq, held, _rng):
    n = synth.seconds(max(held, 0.05) + 0.4)
    body = synth.bell(freq, n, STEEL)
    bend = synth.oscillator("sine", freq * 0.985, n, end_freq=freq)
    bend = synth.times(bend, synth.envelope([[0, 0], [0.003, 0.3], [0.08, 0]], n))
    env = synth.envelope([[0, 1], [held, 1], [held + 0.4, 0]], n)
    return synth.times(list(map(add, body, bend)), env)


def lead(freq, held, _rng):
    return _held("soft", freq, held, 0.012, 0.07, 0.75, vibrato=(5.5, 0.12))


def flute(freq, held, _rng):
    return _held("triangle", freq, held, 0.03, 0.1, 0.8, vibrato=(5.0, 0.1))


def pad(freq, held, _rng):
    return _held("triangle", freq, held, 0.08, 0.25, 0.9)


def bass(freq, held, _rng):
    n = synth.seconds(held + 0.04)
    tone = list(map(add, synth.oscillator("triangle", freq, n), synth.scaled(synth.oscillator("sine", freq * 2, n), 0.25)))
    env = synth.envelope([[0, 0], [0.006, 1.0], [held, 0.45], [held + 0.04, 0]], n)
    return synth.times(tone, env)


def pluck(freq, held, rng):
    n = synth.seconds(held + 0.25)
    string = synth.pluck(freq, n, rng, brightness=0.45, decay=0.994)
    env = synth.envelope([[0, 1], [held, 1], [held + 0.25, 0]], n)
    return synth.times(string, env)


def kick(rng):
    n = synth.seconds(0.3)
    body = synth.oscillator("sine", 150, n, end_freq=45)
    return synth.times(body, synth.envelope([[0, 0], [0.002, 1]], n, 0.09))


def snare(rng):
    n = synth.seconds(0.22)
    rattle = synth.filtered(synth.noise(n, rng), "bandpass", 3000, q=0.7)
    tone = synth.oscillator("sine", 190, n, end_freq=160)
    env = synth.envelope([[0, 0], [0.001, 1]], n, 0.05)
    return synth.times(list(map(add, synth.scaled(rattle, 0.9), synth.scaled(tone, 0.5))), env)


def clap(rng):
    n = synth.seconds(0.2)
    burst = synth.filtered(synth.noise(n, rng), "bandpass", 1400, q=1.2)
    env = synth.envelope([[0, 0], [0.001, 1], [0.01, 0.3], [0.011, 1], [0.02, 0.3], [0.021, 1]], n, 0.045)
    return synth.times(burst, env)


def hat(rng):
    n = synth.seconds(0.06)
    hiss = synth.filtered(synth.noise(n, rng), "highpass", 7000, q=0.8)
    return synth.times(hiss, synth.envelope([[0, 0], [0.001, 1]], n, 0.015))


def shaker(rng):
    n = synth.seconds(0.09)
    hiss = synth.filtered(synth.noise(n, rng), "bandpass", 6000, q=1.0)
    return synth.times(hiss, synth.envelope([[0, 0], [0.02, 1], [0.09, 0]], n))


def block(rng):
    n = synth.seconds(0.08)
    return synth.bell(1100, n, [[1, 1.0, 0.03], [2.7, 0.3, 0.015]])


PITCHED = {"marimba": marimba, "glocken": glocken, "steel": steel, "lead": lead, "flute": flute,
           "pad": pad, "bass": bass, "pluck": pluck}
DRUMS = {"kick": kick, "snare": snare, "clap": clap, "hat": hat, "shaker": shaker, "block": block}
STRUM = {"pluck": 0.014, "marimba": 0.008}  # seconds between the notes of a chord
_cache = {}


def note(instrument, freq, held):
    key = (instrument, round(freq, 3), synth.seconds(held))
    if key not in _cache:
        rng = random.Random(f"{instrument}/{key[1]}/{key[2]}")
        _cache[key] = PITCHED[instrument](freq, held, rng)
    return _cache[key]


def hit(instrument):
    if instrument not in _cache:
        _cache[instrument] = DRUMS[instrument](random.Random(instrument))
    return _cache[instrument]
