"""Signal building blocks: oscillators, noise, filters, envelopes. Every function returns a list of floats."""
import math
from operator import add, mul

from pcm import RATE

TABLE_SIZE = 4096
WAVES = {
    # harmonic number -> amplitude, band-limited so high notes stay clean
    "sine": {1: 1.0},
    "triangle": {1: 1.0, 3: -1 / 9, 5: 1 / 25, 7: -1 / 49, 9: 1 / 81},
    "square": {n: 1 / n for n in range(1, 16, 2)},
    "saw": {n: 1 / n for n in range(1, 13)},
    "soft": {1: 1.0, 2: 0.35, 3: 0.2, 4: 0.08, 5: 0.05},
    "reed": {1: 1.0, 2: 0.6, 3: 0.5, 4: 0.25, 5: 0.2, 6: 0.1, 7: 0.08},
}
_tables = {}


def table(wave):
    if wave not in _tables:
        partials = WAVES[wave]
        raw = [sum(a * math.sin(2 * math.pi * n * i / TABLE_SIZE) for n, a in partials.items())
               for i in range(TABLE_SIZE)]
        top = max(map(abs, raw))
        _tables[wave] = [s / top for s in raw]
    return _tables[wave]


def seconds(n):
    return int(round(n * RATE))


def envelope(points, n, decay=None):
    """Piecewise linear through [time, level] points (held after the last), optionally times exp(-t/decay)."""
    out = [0.0] * n
    pts = [(seconds(t), float(v)) for t, v in points]
    if pts[0][0] > 0:
        pts.insert(0, (0, 0.0))
    for (i0, v0), (i1, v1) in zip(pts, pts[1:]):
        span = max(i1 - i0, 1)
        for i in range(max(i0, 0), min(i1, n)):
            out[i] = v0 + (v1 - v0) * (i - i0) / span
    last_i, last_v = pts[-1]
    for i in range(max(last_i, 0), n):
        out[i] = last_v
    if decay:
        k = math.exp(-1 / (decay * RATE))
        g = 1.0
        for i in range(n):
            out[i] *= g
            g *= k
    return out


def oscillator(wave, freq, n, end_freq=None, vibrato=None, phase=0.0):
    """A periodic wave; the pitch glides exponentially to end_freq; vibrato is (rate Hz, depth in semitones)."""
    tab = table(wave)
    end_freq = end_freq or freq
    ratio = (end_freq / freq) ** (1 / max(n - 1, 1))
    step = freq * TABLE_SIZE / RATE
    pos = phase * TABLE_SIZE
    out = [0.0] * n
    if vibrato:
        rate, depth = vibrato
        w = 2 * math.pi * rate / RATE
        for i in range(n):
            out[i] = tab[int(pos) % TABLE_SIZE]
            pos += step * 2 ** (depth * math.sin(w * i) / 12)
            step *= ratio
    else:
        for i in range(n):
            out[i] = tab[int(pos) % TABLE_SIZE]
            pos += step
            step *= ratio
    return out


def noise(n, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def _sweep(start, end, n):
    """Per-sample values gliding exponentially from start to end."""
    ratio = (end / start) ** (1 / max(n - 1, 1))
    v = start
    out = [0.0] * n
    for i in range(n):
        out[i] = v
        v *= ratio
    return out


def filtered(samples, kind, freq, end_freq=None, q=1.0):
    """State-variable filter; kind is lowpass, highpass or bandpass; the cutoff glides to end_freq."""
    n = len(samples)
    cutoffs = _sweep(freq, end_freq or freq, n)
    damp = 1 / q
    low = band = 0.0
    out = [0.0] * n
    pick = {"lowpass": 0, "highpass": 1, "bandpass": 2}[kind]
    for i, x in enumerate(samples):
        f = 2 * math.sin(math.pi * min(cutoffs[i], RATE / 6) / RATE)
        low += f * band
        high = x - low - damp * band
        band += f * high
        out[i] = (low, high, band)[pick]
    return out


def pluck(freq, n, rng, brightness=0.5, decay=0.996):
    """Karplus-Strong plucked string."""
    period = max(int(RATE / freq), 2)
    buf = [rng.uniform(-1.0, 1.0) for _ in range(period)]
    smooth = 0.0
    for i in range(period):
        smooth += (buf[i] - smooth) * brightness
        buf[i] = smooth
    out = [0.0] * n
    k = 0
    for i in range(n):
        nxt = (k + 1) % period
        out[i] = buf[k]
        buf[k] = decay * 0.5 * (buf[k] + buf[nxt])
        k = nxt
    return out


def bell(freq, n, partials):
    """Sum of sine partials [(ratio, level, decay s)], each with its own exponential decay."""
    out = [0.0] * n
    for ratio, level, decay in partials:
        f = freq * ratio
        if f >= RATE / 2:
            continue
        tone = oscillator("sine", f, n)
        env = envelope([[0, 0], [0.002, level]], n, decay)
        out = list(map(add, out, map(mul, tone, env)))
    return out


def times(a, b):
    return list(map(mul, a, b))


def scaled(samples, gain):
    return [s * gain for s in samples]


def mix_into(target, samples, offset, wrap=False):
    """Adds samples into target from offset; with wrap, the part past the end continues at the start."""
    n = len(target)
    while samples:
        if offset >= n:
            if not wrap:
                return
            offset -= n
            continue
        part = samples[:n - offset]
        target[offset:offset + len(part)] = map(add, target[offset:offset + len(part)], part)
        samples = samples[len(part):] if wrap else []
        offset = 0
