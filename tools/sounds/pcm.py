"""Sample buffers: WAV input and output, level measures and level fitting.

A sound is a list of channels; each channel is a list of floats in -1..1 at RATE samples per second.
"""
import math
import struct
import wave
from array import array

RATE = 44100
BLOCK = RATE // 20          # 50 ms blocks for the loudness measure
GATE_DB = -50.0             # blocks quieter than this are silence and do not count
CEILING = 0.89              # -1 dBFS: room for the encoder's overshoot
_BIG_ENDIAN = struct.pack("=h", 1) != struct.pack("<h", 1)  # WAV samples are little-endian


def write_wav(path, channels, rate=RATE):
    frames = len(channels[0])
    data = array("h", bytes(2 * frames * len(channels)))
    for c, samples in enumerate(channels):
        data[c::len(channels)] = array("h", (max(-32767, min(32767, round(s * 32767))) for s in samples))
    if _BIG_ENDIAN:
        data.byteswap()
    with wave.open(str(path), "wb") as out:
        out.setnchannels(len(channels))
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(data.tobytes())


def read_wav(path):
    """Returns (rate, channels) of a 16-bit WAV file."""
    with wave.open(str(path), "rb") as src:
        if src.getsampwidth() != 2:
            raise ValueError(f"{path}: expected 16-bit samples")
        count = src.getnchannels()
        rate = src.getframerate()
        data = array("h")
        data.frombytes(src.readframes(src.getnframes()))
    if _BIG_ENDIAN:
        data.byteswap()
    return rate, [[s / 32767 for s in data[c::count]] for c in range(count)]


def loudness_db(channels):
    """Mean power of the 50 ms blocks above the gate, in dB relative to full scale."""
    frames = len(channels[0])
    gate = 10 ** (GATE_DB / 10)
    powers = []
    for start in range(0, max(frames - BLOCK, 0) + 1, BLOCK):
        block = [s for ch in channels for s in ch[start:start + BLOCK]]
        power = sum(s * s for s in block) / max(len(block), 1)
        if power > gate:
            powers.append(power)
    if not powers:
        return -math.inf
    return 10 * math.log10(sum(powers) / len(powers))


def peak(channels):
    return max(max(map(abs, ch)) for ch in channels)


def speech_span(channels, threshold_db=-40.0):
    """Seconds from the first to the last sample louder than the threshold."""
    limit = 10 ** (threshold_db / 20)
    mono = channels[0]
    loud = [i for i, s in enumerate(mono) if abs(s) > limit]
    return (loud[-1] - loud[0] + 1) / RATE if loud else 0.0


def _limit(samples, knee):
    room = CEILING - knee
    out = []
    for s in samples:
        a = abs(s)
        if a > knee:
            a = knee + room * math.tanh((a - knee) / room)
            s = math.copysign(a, s)
        out.append(s)
    return out


def fit_level(channels, target_db):
    """Scales the sound to the target loudness; peaks above the knee are rounded off below the ceiling."""
    knee = 0.75 * CEILING
    for _ in range(4):
        gain = 10 ** ((target_db - loudness_db(channels)) / 20)
        channels = [_limit([s * gain for s in ch], knee) for ch in channels]
        if abs(loudness_db(channels) - target_db) < 0.2:
            break
    return channels


def fade(samples, fade_in, fade_out):
    """Linear fades at both ends, lengths in seconds."""
    n = len(samples)
    a = min(int(fade_in * RATE), n)
    b = min(int(fade_out * RATE), n)
    out = list(samples)
    for i in range(a):
        out[i] *= i / a
    for i in range(b):
        out[n - 1 - i] *= i / b
    return out
