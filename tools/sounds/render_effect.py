"""Renders an effect recipe (assets/sounds/effects.py) to a mono sound."""
import copy
import math
import random

import pcm
import synth
from pcm import RATE

END_FADE = 0.015  # seconds: a sound cut off while ringing ends without a click


def _shape(layer, n):
    env = layer.get("env", [[0, 0], [0.003, 1]])
    amp = synth.envelope(env, n, layer.get("decay"))
    if "tremolo" in layer:
        rate, depth = layer["tremolo"]
        w = math.pi * rate / RATE
        amp = [a * ((1 - depth) + depth * abs(math.sin(w * i))) for i, a in enumerate(amp)]
    return amp


def _tone(layer, n, rng):
    return synth.oscillator(layer.get("wave", "sine"), layer["freq"], n, layer.get("to"),
                            layer.get("vibrato"), rng.random())


def _noise(_layer, n, rng):
    return synth.noise(n, rng)


def _filter(layer, signal):
    """The layer's filter: [kind, cutoff Hz, end cutoff Hz or null, q], applied `poles` times."""
    if "filter" not in layer:
        return signal
    kind, cutoff, end, q = layer["filter"]
    for _ in range(layer.get("poles", 1)):
        signal = synth.filtered(signal, kind, cutoff, end, q)
    return signal


def _pluck(layer, n, rng):
    return synth.pluck(layer["freq"], n, rng, layer.get("brightness", 0.5), layer.get("sustain", 0.996))


def _bell(layer, n, _rng):
    return synth.bell(layer["freq"], n, layer.get("partials", [[1, 1, 0.4], [2.76, 0.4, 0.2], [5.4, 0.2, 0.1]]))


SOURCES = {"tone": _tone, "noise": _noise, "pluck": _pluck, "bell": _bell}


def _expand(layers, rng):
    """Replaces each scatter layer by `count` copies of its sub-layer at random times, pitches and gains."""
    out = []
    for layer in layers:
        if layer["type"] != "scatter":
            out.append(layer)
            continue
        for _ in range(layer["count"]):
            one = copy.deepcopy(layer["layer"])
            one["at"] = rng.uniform(*layer["span"])
            if "freq" in layer:
                one["freq"] = math.exp(rng.uniform(math.log(layer["freq"][0]), math.log(layer["freq"][1])))
                if "glide" in layer:
                    one["to"] = one["freq"] * layer["glide"]
            one["gain"] = rng.uniform(*layer.get("gain", [1, 1]))
            out.append(one)
    return out


def _crossfade_loop(samples, length):
    """Folds the rendered tail past `length` over the start so that the end runs on into the start."""
    tail = samples[length:]
    out = samples[:length]
    x = len(tail)
    for i in range(x):
        w = math.sin(0.5 * math.pi * i / x)
        out[i] = out[i] * w + tail[i] * math.cos(0.5 * math.pi * i / x)
    return out


def render(recipe):
    rng = random.Random(recipe["seed"])
    length = synth.seconds(recipe["length"])
    overlap = synth.seconds(recipe.get("overlap", 0.5)) if recipe.get("loop") else 0
    out = [0.0] * (length + overlap)
    for layer in _expand(recipe["layers"], rng):
        n = synth.seconds(layer["dur"])
        signal = _filter(layer, SOURCES[layer["type"]](layer, n, rng))
        signal = synth.times(signal, _shape(layer, n))
        synth.mix_into(out, synth.scaled(signal, layer.get("gain", 1.0)), synth.seconds(layer.get("at", 0)))
    if recipe.get("loop"):
        return [_crossfade_loop(out, length)]
    return [pcm.fade(out, 0, END_FADE)]
