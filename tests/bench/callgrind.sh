#!/usr/bin/env bash
# Instruction counts (callgrind) of the start-up, the loading screen's caching and the first frames of
# scenes against their steady frames: tests/bench/callgrind.sh [BUILD_DIR] [BENCHMARK...]
# Start-up runs the real program headless, from exec to the end of its first stepped frame; the others
# run the benchmarks of tests/bench/scene_bench.cpp, which mark what is counted (tests/bench/counted.h).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
shift || true
benchmarks=("$@")
[ ${#benchmarks[@]} -gt 0 ] || benchmarks=(LoadingScreenCaching MapFirstFrame DressupFirstFrame)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

millions() { awk -v n="$1" 'BEGIN { printf "%.1f M", n / 1e6 }'; }
total() { awk '/^(summary|totals):/ { print $2; exit }' "$1"; }

printf 'wait 0.0167\n' >"$work/one-frame.txt"
valgrind --tool=callgrind --callgrind-out-file="$work/startup.%p" --dump-after='engine::Director::step*' \
  "$build/platform/fernhollow" --headless --assets "$build/assets" --seed 1 --data-dir "$work/data" \
  --script "$work/one-frame.txt" >/dev/null 2>&1
first=$(ls "$work"/startup.*.1 | head -n 1)
printf '%-40s %s\n' "start-up to the first stepped frame" "$(millions "$(total "$first")")"

for name in "${benchmarks[@]}"; do
  valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$work/$name.%p" \
    "$build/tests/fernhollow_bench" --benchmark_filter="^$name(/|$)" >/dev/null 2>&1
  for dump in "$work/$name".*.*; do
    label=$(sed -n 's/^desc: Trigger: Client Request: //p' "$dump")
    [ -n "$label" ] && printf '%-40s %s\n' "$label" "$(millions "$(total "$dump")")"
  done
done
