"""Speaks a line of assets/sounds/voices.json with espeak-ng and shapes it with sox.

An instruction line is fitted to a target length: the time the character talks when the sentence fits a
child's pace, longer when it does not, never past the longest length the popup allows, and never, with its
padding of silence, past the moment the character stops talking.
"""
import subprocess
from pathlib import Path

from pcm import RATE, read_wav

SOX = ["sox", "-D", "-R", "-G"]
# warm and soft: no rumble, a little body, the buzzy top rolled off; then trim the silence at both ends
SHAPE = ["highpass", "90", "lowpass", "6500", "bass", "+2", "180", "treble", "-3", "3500",
         "silence", "1", "0.01", "-50d", "reverse", "silence", "1", "0.01", "-50d", "reverse",
         "rate", "-v", str(RATE)]


def words(text):
    """Spoken words: marks standing alone ("Bravo !" in French) are none."""
    return sum(1 for word in text.split() if any(c.isalnum() for c in word))


def target_seconds(line, policy, padding=0.0):
    """How long the spoken part of an instruction lasts; `padding` is the silence the file adds to it."""
    talking = line["end_of_voice"] - policy["start_delay"]
    child = words(line["text"]) * 60 / policy["child_wpm"]
    return min(max(talking, child), policy["longest"], line["end_of_voice"] - padding)


def _speak(line, voice, speed, work, tempo=None):
    raw = Path(work) / "raw.wav"
    shaped = Path(work) / "shaped.wav"
    subprocess.run(["espeak-ng", "-v", line.get("variant", voice["variant"]), "-s", str(speed),
                    "-p", str(line.get("pitch", voice["pitch"])), "-g", str(voice["gap"]),
                    "-w", str(raw), line["text"]], check=True)
    effects = SHAPE + (["tempo", "-s", f"{tempo:.4f}"] if tempo else [])
    subprocess.run(SOX + [str(raw), str(shaped)] + effects, check=True)
    rate, channels = read_wav(shaped)
    assert rate == RATE
    return channels


def render(line, voice, policy, work, padding=0.0):
    """The spoken line as a mono sound, without leading or trailing silence."""
    speed = line.get("speed", voice["speed"])
    channels = _speak(line, voice, speed, work)
    if "end_of_voice" not in line:
        return channels
    target = target_seconds(line, policy, padding)
    speed = round(speed * len(channels[0]) / RATE / target)
    channels = _speak(line, voice, speed, work)
    factor = len(channels[0]) / RATE / target
    if abs(factor - 1) > 0.005:
        channels = _speak(line, voice, speed, work, tempo=factor)
    return channels
