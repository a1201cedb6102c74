"""The question records of the balloon game ("ballon_pop.plist").

Each record asks for one animal. A balloon's index i comes from a draw in 0..max_image, redrawn in 0..4
when i mod 3 is 1; the records below mark indexes right (tag 255) and wrong (tag 254, which looks the same)
so that six balloons in ten, on average, are right: enough to pop ten in the 80 seconds that a game lasts.

Display types: 0 shows animal faces, 1 words, 2 both. The faces are the balloon game's animal pictures;
the words name packaged pictures too (the same faces under the word), because the game makes a picture
sprite of every entry, hidden or not. The answer label stays empty: the strip already names the animal.

For a child who cannot read, each record also names the asked animal's face, which the strip shows beside
the words ("Face", a key of our own), and its spoken question ("Sound"), which the game plays as the
question starts. The question voices are lines of assets/sounds/voices.json, "Tap the face of the lion.mp3"
and so on, named by their English sentence.
"""
import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "pictures"))
import lettering  # noqa: E402

ANIMALS = ["BEAR", "LION", "ELEPHANT", "MONKEY", "HIPPO", "PANDA", "TIGER", "GIRAFFE", "ZEBRA", "FOX"]
RIGHT, WRONG = 255, 254
STRIP_FONT = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"  # "Marker Felt.ttf"
WORD_FONT = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"    # "cars.ttf"
WORD_WIDTH = 150  # a word fits inside the balloon
LOW_WORD_WIDTH = 130  # under a face (display type 2) the word sits lower, where the balloon is narrower

# (record, animal asked, display type, max_image, the animal shown at each index: 0 is the one asked)
RECORDS = [
    (1, 1, 0, 2, [1, 1, 6, 1, 1]),
    (2, 3, 2, 5, [3, 3, 5, 3, 3, 10]),
    (3, 2, 0, 8, [2, 2, 2, 7, 2, 4, 2, 9, 8]),
    (4, 4, 1, 5, [4, 4, 1, 4, 4, 6]),
    (5, 6, 0, 5, [6, 6, 1, 6, 6, 5]),
    (6, 7, 2, 2, [7, 7, 2, 7, 7]),
    (7, 8, 1, 8, [8, 8, 8, 9, 8, 3, 8, 10, 2]),
    (8, 9, 0, 5, [9, 9, 7, 9, 9, 8]),
    (9, 5, 2, 8, [5, 5, 5, 3, 5, 6, 5, 1, 4]),
    (10, 10, 1, 2, [10, 10, 4, 10, 10]),
]


def face(animal):
    return f"BallonView_Animal{animal}.png"


def word(animal):
    return ANIMALS[animal - 1]


def question(animal):
    """The file of the spoken question, named by its English sentence."""
    return f"Tap the face of the {ANIMALS[animal - 1].lower()}.mp3"


def index_chances(max_image, count):
    """The chance of each index under the game's two-draw rule."""
    chances = [0.0] * count
    for first in range(max_image + 1):
        if first % 3 == 1:
            for second in range(5):
                chances[second] += 1 / (max_image + 1) / 5
        else:
            chances[first] += 1 / (max_image + 1)
    return chances


def padded_name(name, centre):
    """The name with leading spaces so that, centred at `centre` in the strip label, it starts after "Of "."""
    strip = lettering.width("Tap The Face Of ", 40, STRIP_FONT)
    wide = lettering.width(name, 45, STRIP_FONT)
    space = lettering.width(" ", 45, STRIP_FONT)
    spaces = max(0, math.ceil((2 * (strip - centre) + wide) / space))
    return " " * spaces + name


def record(number, animal, kind, max_image, shown):
    if len(shown) < max(max_image + 1, 5 if max_image >= 1 else 1):
        raise SystemExit(f"record {number}: too few entries for max_image {max_image}")
    names = [face(a) if kind == 0 else word(a) for a in shown]
    width = LOW_WORD_WIDTH if kind not in (0, 1) else WORD_WIDTH
    sizes = [float(min(44, math.floor(lettering.fit_size(word(a), width, 44, WORD_FONT)))) for a in shown]
    tags = [RIGHT if a == animal else WRONG for a in shown]
    right = sum(c for c, t in zip(index_chances(max_image, len(shown)), tags) if t == RIGHT)
    if not 0.5 <= right <= 0.7:
        raise SystemExit(f"record {number}: {right:.2f} of the balloons are right; keep it between 0.5 and 0.7")
    centre = 330 if number in (2, 7) else 310
    return {
        "which_type": kind,
        "max_image": max_image,
        "image_name": names,
        "scale": sizes,
        "tag": tags,
        "Final_ans": ["", 40.0],
        "Label_Name": padded_name(word(animal), centre),
        "Sound": question(animal),
        "Face": face(animal),
    }


def word_pictures():
    """The pictures named by the word records: each word shows its animal's face (drawn by balloon_words.py)."""
    return {word(a): face(a) for _, _, kind, _, shown in RECORDS if kind != 0 for a in shown}


def plists():
    return {"ballon_pop.plist": {f"capital_later_{n}": record(n, a, k, m, s) for n, a, k, m, s in RECORDS}}
