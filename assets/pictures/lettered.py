"""The pictures that carry words: their English words, the keys of the "picture" entries of po/*.po.

Each is drawn once more for every language, with that catalogue's words, as <code>/<picture name>.
"""
LETTERED = {
    "Up_TextExitPopup.png": "Leave this game?",
    "CopletePopup_Win.png": "Well Done!",
    "CopletePopup_Loss.png": "Try Again!",
}
