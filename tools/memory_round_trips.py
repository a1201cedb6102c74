#!/usr/bin/env python3
"""Memory of a headless session: tools/memory_round_trips.py [BUILD_DIR] [TRIPS].

Drives the headless runner like a child: the first loading screen, the title, the level map, then TRIPS
round trips map -> dress-up (its slot's button) -> back key -> exit popup's yes -> map. The runner draws
no frames of its own, so a shot is taken on every screen reached: what it shows is decoded and drawn, as
in the window. After every trip,
on the map, it reads the runner's resident set from /proc; at the end it prints the peak (VmHWM) and how
far the map's resident set moved from the first trip to the last and at most."""
import json
import subprocess
import sys
import tempfile
from pathlib import Path

PLAY = (511, 340)      # the title's play button
DRESSUP = (477, 353)   # slot 1's button on the map (the dress-up game)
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

    def scene(self):
        self.send("dump -")
        lines = []
        while True:  # the object is written over many lines and closes with a "}" of its own
            line = self.proc.stdout.readline()
            if not line:
                raise RuntimeError("the runner ended early")
            lines.append(line)
            if line.rstrip("\n") == "}":
                return json.loads("".join(lines))["scene"]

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
        rss = []
        for trip in range(trips):
            runner.send(f"tap {DRESSUP[0]} {DRESSUP[1]}", "wait 6")
            runner.expect("DressupView")
            if trip == 0:
                stages.append(("dress-up", runner.memory_kb()["VmRSS"]))
            runner.send("wait 2", "back", "wait 1", f"tap {EXIT_YES[0]} {EXIT_YES[1]}", "wait 6")
            runner.expect("Level_Screen")
            rss.append(runner.memory_kb()["VmRSS"])
            print(f"trip {trip + 1:3d}: {rss[-1] / 1024:7.1f} MB on the map", flush=True)
        peak = runner.memory_kb()["VmHWM"]
        runner.close()
    first, last = rss[0], rss[-1]
    print("first visits: " + ", ".join(f"{name} {kb / 1024:.1f} MB" for name, kb in stages))
    print(f"peak resident set: {peak / 1024:.1f} MB")
    print(f"map after trip 1: {first / 1024:.1f} MB, after trip {trips}: {last / 1024:.1f} MB "
          f"({100 * (last - first) / first:+.1f}%), most {100 * (max(rss) - first) / first:+.1f}%")


if __name__ == "__main__":
    main()
