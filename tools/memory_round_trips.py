#!/usr/bin/env python3
"""Memory of a headless session: tools/memory_round_trips.py [BUILD_DIR] [TRIPS].

Drives the headless runner like a child: the first loading screen, the title, the level map, then TRIPS
round trips map -> a mini-game (its slot's button, scrolled into view) -> back key -> exit popup's yes ->
map, taking the games of slots 1 to 9 in turn (every built game of the map's first decade). The runner draws
no frames of its own, so a shot is taken on every screen reached: what it shows is decoded and drawn, as
in the window. After every trip, on the map, it reads the runner's resident set from /proc; at the end it prints the peak (VmHWM) and how
far the map's resident set after each game moved from its value after that game's first trip."""
import json
import subprocess
import sys
import tempfile
from pathlib import Path

PLAY = (511, 340)      # the title's play button
EXIT_YES = (809, 544)  # the exit popup's yes button


class Runner:
    def __init__(self, binary, data_dir):
        self.shot = str(Path(data_dir) / "frame.png")
        self.proc = subprocess.Popen(
            [binary, "--headless", "--script", "-", "--data-dir", data_dir, "--seed", "1", "--host", "all",
             "--store", "LevelOpen=40"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def send(self, *lines):
        for line in lines:
            self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()

    def state(self):
        self.send("dump -")
        lines = []
        while True:  # the object is written over many lines and closes with a "}" of its own
            line = self.proc.stdout.readline()
            if not line:
                raise RuntimeError("the runner ended early")
            lines.append(line)
            if line.rstrip("\n") == "}":
                return json.loads("".join(lines))

    def scene(self):
        return self.state()["scene"]

    def slot_button(self, slot):
        """The middle of slot 1..9's number on the map, scrolling the map until it is in view; None when
        the slot shows no number (its game is not built in)."""
        for _ in range(8):
            boxes = [n["bbox"] for n in self.state()["nodes"]
                     if n.get("text") == str(slot) and n["visible"] and n["bbox"][2] > n["bbox"][0]]
            if not boxes:
                return None
            x, y = (boxes[0][0] + boxes[0][2]) / 2, (boxes[0][1] + boxes[0][3]) / 2
            if 80 <= x <= 940:
                return x, y
            shift = max(-600, min(600, 512 - x))
            self.send(f"drag 512 100 {512 + shift} 100 0.5 20", "wait 1")
        raise RuntimeError(f"slot {slot}'s button did not scroll into view")

    def expect(self, name):
        self.send(f"shot {self.shot}")
        got = self.scene()  # after the shot: the dump's answer says it is done
        if got != name:
            raise RuntimeError(f"expected {name}, the runner shows {got}")

    def memory_kb(self):
        fields = {}
        for line in Path(f"/proc/{self.proc.pid}/status").read_text().splitlines():
            key, _, value = line.partition(":")
            if key in ("VmRSS", "VmHWM"):
                fields[key] = int(value.split()[0])
        return fields

    def close(self):
        self.proc.stdin.close()
        self.proc.wait(timeout=60)


def main():
    build = Path(sys.argv[1] if len(sys.argv) > 1 else "build")
    trips = int(sys.argv[2]) if len(sys.argv) > 2 else 50
    with tempfile.TemporaryDirectory() as data:
        runner = Runner(str(build / "platform" / "fernhollow"), data)
        runner.send("wait 1")
        runner.expect("loading_add")
        stages = [("loading screen", runner.memory_kb()["VmRSS"])]
        runner.send("wait 6.5")
        runner.expect("main_screen")
        stages.append(("title", runner.memory_kb()["VmRSS"]))
        runner.send(f"tap {PLAY[0]} {PLAY[1]}", "wait 4")
        runner.expect("Level_Screen")
        stages.append(("map", runner.memory_kb()["VmRSS"]))
        rss, games, slots, skipped = [], [], [], []
        candidates = [slot for slot in range(1, 10) if runner.slot_button(slot)]
        trip = 0
        while len(rss) < trips:
            slot = candidates[trip % len(candidates)] if not slots or trip < len(candidates) else slots[trip % len(slots)]
            trip += 1
            x, y = runner.slot_button(slot)
            runner.send(f"tap {x} {y}", "wait 6")
            runner.send(f"shot {runner.shot}")
            game = runner.scene()
            if game == "Level_Screen":  # a button that opened nothing: left out of the trips
                skipped.append(slot)
                continue
            if trip <= len(candidates):
                slots.append(slot)
                stages.append((game, runner.memory_kb()["VmRSS"]))
            runner.send("wait 8", "back", "wait 1", f"tap {EXIT_YES[0]} {EXIT_YES[1]}", "wait 6")
            runner.expect("Level_Screen")
            rss.append(runner.memory_kb()["VmRSS"])
            games.append(game)
            print(f"trip {len(rss):3d} ({game}): {rss[-1] / 1024:7.1f} MB on the map after it", flush=True)
        if skipped:
            print(f"slots whose button opened no game: {sorted(set(skipped))}")
        peak = runner.memory_kb()["VmHWM"]
        runner.close()
    # The map after a game depends on that game's leftovers, so each game's trips are compared with its first.
    print("first visits: " + ", ".join(f"{name} {kb / 1024:.1f} MB" for name, kb in stages))
    print(f"peak resident set: {peak / 1024:.1f} MB")
    drift = {}
    for game, kb in zip(games, rss):
        first = rss[games.index(game)]
        drift[game] = max(drift.get(game, 0.0), abs(kb - first) / first)
    worst = max(drift, key=drift.get)
    print(f"map after the trips: {min(rss) / 1024:.1f} to {max(rss) / 1024:.1f} MB; the most any game's trip moved "
          f"from that game's first: {100 * drift[worst]:.1f}% ({worst})")


if __name__ == "__main__":
    main()
