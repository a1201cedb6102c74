"""The pictures that the balloon game's word records name: each word shows its animal's balloon face."""
import importlib.util
import pathlib

_source = pathlib.Path(__file__).resolve().parents[1] / "data" / "ballon_pop.py"
_spec = importlib.util.spec_from_file_location("ballon_pop_records", _source)
_records = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_records)


def aliases():
    return _records.word_pictures()
