#!/usr/bin/env python3
"""Instruction counts of the benchmarks, under callgrind: tools/bench_counts.py BUILD_DIR [FILTER].

Each benchmark runs alone in callgrind with collection off at start; the benchmarks turn it on around
what they measure (tests/bench/counted.h) and run a fixed number of iterations there, so the collected
count divided by the iterations is the figure per iteration."""
import json
import re
import subprocess
import sys
import tempfile
from pathlib import Path


def names(bench, pattern):
    out = subprocess.run([bench, "--benchmark_list_tests", f"--benchmark_filter={pattern}"],
                         capture_output=True, text=True, check=True).stdout
    return [line.strip() for line in out.splitlines() if line.strip()]


def count(bench, name, folder):
    out_file = Path(folder) / "callgrind.out"
    report = Path(folder) / "report.json"
    subprocess.run(["valgrind", "--tool=callgrind", "--collect-atstart=no", f"--callgrind-out-file={out_file}",
                    bench, f"--benchmark_filter=^{re.escape(name)}(/iterations:[0-9]+)?$", f"--benchmark_out={report}",
                    "--benchmark_out_format=json"], capture_output=True, check=True)
    total = next(int(l.split()[1]) for l in out_file.read_text().splitlines() if l.startswith("summary:"))
    runs = json.loads(report.read_text())["benchmarks"]
    iterations = runs[0]["iterations"]
    counters = {k: v for k, v in runs[0].items() if k.endswith("per_frame") or k in ("allocs", "allocs_per_tap")}
    return total / iterations, counters


def main():
    build = Path(sys.argv[1] if len(sys.argv) > 1 else "build")
    pattern = sys.argv[2] if len(sys.argv) > 2 else "."
    bench = str(build / "tests" / "fernhollow_bench")
    with tempfile.TemporaryDirectory() as folder:
        for name in names(bench, pattern):
            per, counters = count(bench, name, folder)
            extra = "  ".join(f"{k}={v:g}" for k, v in counters.items())
            print(f"{name:60s} {per / 1e6:10.3f} M instructions  {extra}", flush=True)


if __name__ == "__main__":
    main()
