"""The music: the looping background tune, the four dance tunes and the title jingle.

A song has tracks (instrument, gain, pan), sections (per track a line in the notation of
tools/sounds/notes.py) and a form (the order of the sections). A looped song has a tempo; a song with a
length plays its form in exactly that many seconds.
"""


def octave_up(pitch):
    return pitch[:-1] + str(int(pitch[-1]) + 1)


def over(progression, chords, rhythm):
    """One bar of `rhythm` per chord; R is the root, F the fifth, O the root an octave up, X the triad."""
    bars = []
    for name in progression:
        root, fifth, triad = chords[name]
        words = {"R": root, "F": fifth, "O": octave_up(root), "X": "+".join(triad)}
        bars.append(" ".join(words.get(t.split(":")[0], t.split(":")[0]) + ":" + t.split(":")[1]
                             for t in rhythm.split()))
    return " | ".join(bars)


C_MAJOR = {
    "C": ("C3", "G2", ["C4", "E4", "G4"]), "G": ("G2", "D3", ["B3", "D4", "G4"]),
    "Am": ("A2", "E3", ["A3", "C4", "E4"]), "F": ("F2", "C3", ["A3", "C4", "F4"]),
    "Dm": ("D3", "A2", ["A3", "D4", "F4"]),
}

BACKGROUND_MELODY = {
    "A": "E5:0.5 G5:0.5 C6:1 G5:0.5 E5:0.5 G5:1 | D5:0.5 G5:0.5 B5:1 A5:0.5 G5:0.5 D5:1 | "
         "C5:0.5 E5:0.5 A5:1 G5:0.5 E5:0.5 C5:1 | F5:1 E5:0.5 D5:0.5 C5:1 -:1",
    "A2": "E5:0.5 G5:0.5 C6:1 G5:0.5 E5:0.5 G5:1 | D5:0.5 G5:0.5 B5:1 A5:0.5 G5:0.5 D5:1 | "
          "C5:0.5 E5:0.5 A5:1 G5:0.5 E5:0.5 C5:1 | F5:0.5 A5:0.5 G5:1 G5:1 -:1",
    "B": "A5:1 A5:0.5 G5:0.5 F5:1 A5:1 | G5:1 E5:0.5 C5:0.5 E5:1 G5:1 | "
         "F5:0.5 E5:0.5 D5:0.5 E5:0.5 F5:1 A5:1 | G5:0.5 F5:0.5 E5:0.5 D5:0.5 B4:1 G4:1",
    "C": "A5:0.5 C6:0.5 E6:1 D6:0.5 C6:0.5 A5:1 | F5:0.5 A5:0.5 C6:1 A5:0.5 F5:0.5 C6:1 | "
         "G5:0.5 C6:0.5 E6:1 D6:0.5 C6:0.5 G5:1 | B5:0.5 A5:0.5 G5:0.5 F5:0.5 E5:0.5 D5:0.5 B4:1",
}
BACKGROUND_CHORDS = {"A": ["C", "G", "Am", "F"], "A2": ["C", "G", "Am", "F"], "B": ["F", "C", "Dm", "G"],
                     "C": ["Am", "F", "C", "G"]}


def background_section(label):
    prog = BACKGROUND_CHORDS[label]
    section = {
        "melody": BACKGROUND_MELODY[label],
        "bass": over(prog, C_MAJOR, "R:1 F:1 O:0.5 R:0.5 F:1"),
        "strum": over(prog, C_MAJOR, "-:1 X:1 -:1 X:1"),
        "pad": over(prog, C_MAJOR, "X:4"),
        "kick": "x.......x.......",
        "clap": "....x.......x...",
        "hat": "..x...x...x...x.",
    }
    if label == "C":
        section["bells"] = "C6:2 E6:2 | C6:2 A5:2 | E6:2 G6:2 | D6:4"
        section["kick"] = "x...............x.......x......."
    return section


G_MAJOR = {"G": ("G2", "D3", ["B3", "D4", "G4"]), "Em": ("E2", "B2", ["G3", "B3", "E4"]),
           "C": ("C3", "G2", ["C4", "E4", "G4"]), "D": ("D3", "A2", ["A3", "D4", "F#4"])}
F_MAJOR = {"F": ("F2", "C3", ["A3", "C4", "F4"]), "C": ("C3", "G2", ["G3", "C4", "E4"]),
           "Bb": ("Bb2", "F2", ["Bb3", "D4", "F4"])}
D_MAJOR = {"D": ("D3", "A2", ["A3", "D4", "F#4"]), "G": ("G2", "D3", ["B3", "D4", "G4"]),
           "A": ("A2", "E3", ["A3", "C#4", "E4"])}

DISCO = {"lead": {"instrument": "lead", "gain": 0.45}, "bass": {"instrument": "bass", "gain": 0.6},
         "strum": {"instrument": "pluck", "gain": 0.35, "pan": -0.35}, "pad": {"instrument": "pad", "gain": 0.12, "pan": 0.3},
         "kick": {"instrument": "kick", "gain": 0.6}, "clap": {"instrument": "clap", "gain": 0.3},
         "hat": {"instrument": "hat", "gain": 0.22, "pan": 0.4}}

SONGS = {
    "background_music.mp3": {
        "loop": True, "tempo": 112,
        "tracks": {"melody": {"instrument": "marimba", "gain": 0.55}, "bells": {"instrument": "glocken", "gain": 0.2, "pan": 0.4},
                   "bass": {"instrument": "bass", "gain": 0.55}, "strum": {"instrument": "pluck", "gain": 0.3, "pan": -0.35},
                   "pad": {"instrument": "pad", "gain": 0.1, "pan": 0.3}, "kick": {"instrument": "kick", "gain": 0.45},
                   "clap": {"instrument": "clap", "gain": 0.25}, "hat": {"instrument": "hat", "gain": 0.18, "pan": 0.4}},
        "sections": {label: background_section(label) for label in BACKGROUND_MELODY},
        "form": ["A", "A2", "B", "A", "C", "A2", "B"],
    },
    "DancePlay1.mp3": {
        "length": 16.03, "tracks": DISCO,
        "sections": {
            "a": {"lead": "D5:0.5 G5:0.5 B5:0.5 G5:0.5 A5:1 G5:1 | E5:0.5 G5:0.5 B5:0.5 G5:0.5 A5:0.5 G5:0.5 E5:1 | "
                          "C5:0.5 E5:0.5 G5:0.5 E5:0.5 A5:1 G5:1 | F#5:0.5 G5:0.5 A5:0.5 B5:0.5 A5:1 D5:1",
                  "bass": over(["G", "Em", "C", "D"], G_MAJOR, "R:0.5 O:0.5 R:0.5 O:0.5 R:0.5 O:0.5 R:0.5 O:0.5"),
                  "strum": over(["G", "Em", "C", "D"], G_MAJOR, "-:1 X:1 -:1 X:1"),
                  "pad": over(["G", "Em", "C", "D"], G_MAJOR, "X:4"),
                  "kick": "x...x...x...x...", "clap": "....x.......x...", "hat": "..x...x...x...x."},
            "b": {"lead": "D5:0.5 G5:0.5 B5:0.5 G5:0.5 A5:1 G5:1 | B5:0.5 D6:0.5 B5:0.5 G5:0.5 E5:1 G5:1 | "
                          "C6:0.5 B5:0.5 A5:0.5 G5:0.5 F#5:0.5 G5:0.5 A5:1",
                  "bass": over(["G", "Em", "D"], G_MAJOR, "R:0.5 O:0.5 R:0.5 O:0.5 R:0.5 O:0.5 R:0.5 O:0.5"),
                  "strum": over(["G", "Em", "D"], G_MAJOR, "-:1 X:1 -:1 X:1"),
                  "pad": over(["G", "Em", "D"], G_MAJOR, "X:4"),
                  "kick": "x...x...x...x...", "clap": "....x.......x...", "hat": "..x...x...x...x."},
            "end": {"lead": "G5:1 D5:0.5 B4:0.5 G5:2>", "bass": "G2:1 D3:0.5 B2:0.5 G2:2",
                    "strum": "-:1 B3+D4+G4:1 -:1 B3+D4+G4:1", "pad": "B3+D4+G4:4",
                    "kick": "x.......x.......", "clap": "....x...........", "hat": "..x...x........."},
        },
        "form": ["a", "b", "end"],
    },
    "DancePlay2.mp3": {
        "length": 13.75,
        "tracks": {"bells": {"instrument": "glocken", "gain": 0.5}, "bass": {"instrument": "bass", "gain": 0.6},
                   "strum": {"instrument": "pluck", "gain": 0.4, "pan": -0.3},
                   "kick": {"instrument": "kick", "gain": 0.5}, "snare": {"instrument": "snare", "gain": 0.25},
                   "block": {"instrument": "block", "gain": 0.2, "pan": 0.4}},
        "sections": {
            "a": {"bells": "A5:0.5 C6:0.5 A5:0.5 F5:0.5 C6:1 A5:1 | G5:0.5 Bb5:0.5 G5:0.5 E5:0.5 C5:1 E5:1 | "
                           "F5:0.5 A5:0.5 C6:0.5 D6:0.5 C6:1 A5:1 | Bb5:0.5 D6:0.5 Bb5:0.5 F5:0.5 D5:1 F5:1",
                  "bass": over(["F", "C", "F", "Bb"], F_MAJOR, "R:1 -:1 F:1 -:1"),
                  "strum": over(["F", "C", "F", "Bb"], F_MAJOR, "-:1 X:1 -:1 X:1"),
                  "kick": "x.......x.......", "snare": "....x.......x...", "block": "..o...o...o...o."},
            "b": {"bells": "C6:0.5 A5:0.5 F5:0.5 A5:0.5 C6:1 F6:1 | E6:0.5 D6:0.5 C6:0.5 Bb5:0.5 G5:0.5 E5:0.5 C5:1",
                  "bass": over(["F", "C"], F_MAJOR, "R:1 -:1 F:1 -:1"),
                  "strum": over(["F", "C"], F_MAJOR, "-:1 X:1 -:1 X:1"),
                  "kick": "x.......x.......", "snare": "....x.......x...", "block": "..o...o...o...o."},
            "end": {"bells": "F5:1 A5:0.5 C6:0.5 F6:2>", "bass": "F2:1 -:1 F2:2", "strum": "-:1 A3+C4+F4:1 A3+C4+F4:2",
                    "kick": "x.......x.......", "snare": "....x...........", "block": "..o............."},
        },
        "form": ["a", "b", "end"],
    },
    "DancePlay3.mp3": {
        "length": 7.52,
        "tracks": {"melody": {"instrument": "marimba", "gain": 0.55}, "bass": {"instrument": "bass", "gain": 0.6},
                   "strum": {"instrument": "pluck", "gain": 0.35, "pan": -0.3},
                   "kick": {"instrument": "kick", "gain": 0.55}, "clap": {"instrument": "clap", "gain": 0.3},
                   "shaker": {"instrument": "shaker", "gain": 0.15, "pan": 0.4}},
        "sections": {
            "a": {"melody": "F#5:0.5 A5:0.5 D6:0.5 A5:0.5 F#5:0.5 A5:0.5 D6:1 | G5:0.5 B5:0.5 D6:0.5 B5:0.5 G5:0.5 B5:0.5 E6:1 | "
                            "E6:0.5 C#6:0.5 A5:0.5 C#6:0.5 E6:0.5 F#6:0.5 E6:0.5 C#6:0.5",
                  "bass": over(["D", "G", "A"], D_MAJOR, "R:1 F:0.5 R:0.5 O:1 F:1"),
                  "strum": over(["D", "G", "A"], D_MAJOR, "-:0.5 X:0.5 -:0.5 X:0.5 -:0.5 X:0.5 -:0.5 X:0.5"),
                  "kick": "x.....x.x.......", "clap": "....x.......x...", "shaker": "xoxoxoxoxoxoxoxo"},
            "end": {"melody": "D6:1 A5:0.5 F#5:0.5 D6:2>", "bass": "D3:1 A2:0.5 F#2:0.5 D2:2",
                    "strum": "-:0.5 A3+D4+F#4:0.5 -:0.5 A3+D4+F#4:0.5 A3+D4+F#4:2",
                    "kick": "x.......x.......", "clap": "....x...........", "shaker": "xoxoxoxo........"},
        },
        "form": ["a", "end"],
    },
    "DancePlay4.mp3": {
        "length": 15.1,
        "tracks": {"steel": {"instrument": "steel", "gain": 0.5}, "bass": {"instrument": "bass", "gain": 0.6},
                   "strum": {"instrument": "pluck", "gain": 0.3, "pan": -0.35}, "pad": {"instrument": "pad", "gain": 0.1, "pan": 0.3},
                   "kick": {"instrument": "kick", "gain": 0.5}, "block": {"instrument": "block", "gain": 0.25, "pan": -0.4},
                   "shaker": {"instrument": "shaker", "gain": 0.16, "pan": 0.4}},
        "sections": {
            "a": {"steel": "E5:0.75 G5:0.75 C6:0.5 G5:0.5 E5:0.5 G5:1 | F5:0.75 A5:0.75 C6:0.5 A5:0.5 F5:0.5 A5:1 | "
                           "G5:0.75 B5:0.75 D6:0.5 B5:0.5 G5:0.5 D6:1 | C6:0.75 E6:0.75 C6:0.5 G5:1 -:1",
                  "bass": over(["C", "F", "G", "C"], C_MAJOR, "R:1.5 F:0.5 R:1 F:1"),
                  "strum": over(["C", "F", "G", "C"], C_MAJOR, "-:0.5 X:0.5 -:0.5 X:0.5 -:0.5 X:0.5 -:0.5 X:0.5"),
                  "pad": over(["C", "F", "G", "C"], C_MAJOR, "X:4"),
                  "kick": "x.....x.x.......", "block": "x..x..x...x.x...", "shaker": "xoooxoooxoooxooo"},
            "b": {"steel": "A5:0.75 C6:0.75 E6:0.5 C6:0.5 A5:0.5 C6:1 | A5:0.75 C6:0.75 F6:0.5 E6:0.5 D6:0.5 C6:1 | "
                           "B5:0.75 D6:0.75 G6:0.5 F6:0.5 D6:0.5 B5:1",
                  "bass": over(["Am", "F", "G"], C_MAJOR, "R:1.5 F:0.5 R:1 F:1"),
                  "strum": over(["Am", "F", "G"], C_MAJOR, "-:0.5 X:0.5 -:0.5 X:0.5 -:0.5 X:0.5 -:0.5 X:0.5"),
                  "pad": over(["Am", "F", "G"], C_MAJOR, "X:4"),
                  "kick": "x.....x.x.......", "block": "..x.x...x..x..x.", "shaker": "xoooxoooxoooxooo"},
            "end": {"steel": "C6:1 G5:0.5 E5:0.5 C6:2>", "bass": "C3:1.5 G2:0.5 C3:2", "strum": "-:0.5 C4+E4+G4:0.5 -:1 C4+E4+G4:2",
                    "pad": "C4+E4+G4:4", "kick": "x.....x.x.......", "block": "x..x..x.........", "shaker": "xoooxooo........"},
        },
        "form": ["a", "b", "end"],
    },
    "fernhollow.mp3": {
        "kind": "effect", "length": 2.6,
        "tracks": {"bells": {"instrument": "glocken", "gain": 0.45}, "melody": {"instrument": "marimba", "gain": 0.5},
                   "bass": {"instrument": "bass", "gain": 0.5}, "strum": {"instrument": "pluck", "gain": 0.35, "pan": -0.3},
                   "kick": {"instrument": "kick", "gain": 0.4}},
        "sections": {"jingle": {
            "bells": "C6:0.5 E6:0.5 G6:0.5 C7:0.5 | A6:0.5 F6:0.5 G6:1 | C7:2>",
            "melody": "C5:0.5 E5:0.5 G5:0.5 C6:0.5 | A5:0.5 F5:0.5 G5:0.5 B5:0.5 | C6:2",
            "bass": "C3:1 G2:1 | F2:1 G2:1 | C3:2",
            "strum": "-:0.5 C4+E4+G4:0.5 -:0.5 C4+E4+G4:0.5 | A3+C4+F4:1 B3+D4+G4:1 | C4+E4+G4:2",
            "kick": "x...x...x...x...x.......",
        }},
        "form": ["jingle"],
    },
}
