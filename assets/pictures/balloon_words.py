"""The pictures that the balloon game's word records name: each word shows its animal's face in the upper
part of the picture, so that on a balloon that shows both (display type 2) the word, which the game puts
low on such a balloon, sits below the face instead of across it."""
import importlib.util
import pathlib

import animals
from games.art import group
from games.scenery import centred

_source = pathlib.Path(__file__).resolve().parents[1] / "data" / "ballon_pop.py"
_spec = importlib.util.spec_from_file_location("ballon_pop_records", _source)
_records = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_records)

SIZE = 150  # as the balloon faces, shown at their full size
FACE = 104  # the face's box, at the top of the picture
NUMBERS = {name: n for n, name in enumerate(_records.ANIMALS, start=1)}


def pictures():
    lift = -(SIZE - FACE) / 2 + 2
    return {word: centred(SIZE, SIZE, group(animals.face(NUMBERS[word], FACE - 4), 0, lift))
            for word in _records.word_pictures()}
