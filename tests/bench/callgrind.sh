#!/usr/bin/env bash
# Instruction counts (callgrind) of the start-up, the loading screen's caching and the first frames of
# scenes against their steady frames: tests/bench/callgrind.sh [BUILD_DIR] [BENCHMARK...]
# Start-up runs the real program headless, from exec to the end of its first stepped frame; the others
# run the benchmarks of tests/bench/scene_bench.cpp, which mark what is counted (tests/bench/counted.h).
# Those count the main thread only: pictures decoded ahead on worker threads are not part of a frame.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
shift || true
benchmarks=("$@")
[ ${#benchmarks[@]} -gt 0 ] || benchmarks=(LoadingScreenCaching LoadingFirstFrame MapFirstFrame DressupFirstFrame GameStart)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

millions() { awk -v n="$1" 'BEGIN { printf "%.1f M", n / 1e6 }'; }
total() { awk '/^(summary|totals):/ { print $2; exit }' "$1"; }

printf 'wait 0.0167\n' >"$work/one-frame.txt"
# The main thread only: how far the workers decoding pictures ahead have got by then depends on how many
# cores valgrind's threads are spread over.
valgrind --tool=callgrind --separate-threads=yes --callgrind-out-file="$work/startup.%p" \
  --dump-after='engine::Director::step*' "$build/platform/fernhollow" --headless --assets "$build/assets" --seed 1 \
  --data-dir "$work/data" --script "$work/one-frame.txt" >/dev/null 2>&1
first=$(ls "$work"/startup.*.1-01 | head -n 1)
printf '%-40s %s\n' "start-up to the first stepped frame" "$(millions "$(total "$first")")"

# A label dumped more than once (a scene's early frames) is reported by its costliest dump, numbered from 1
# in the order of the dumps.
for name in "${benchmarks[@]}"; do
  out="$work/${name//\//_}"
  valgrind --tool=callgrind --collect-atstart=no --separate-threads=yes --callgrind-out-file="$out.%p" \
    "$build/tests/fernhollow_bench" --benchmark_filter="^$name(/|$)" >/dev/null 2>&1
  for dump in $(printf '%s\n' "$out".*-01 | sort -V); do
    label=$(sed -n 's/^desc: Trigger: Client Request: //p' "$dump")
    [ -n "$label" ] && printf '%s\t%s\n' "$label" "$(total "$dump")"
  done | awk -F'\t' '{ if (!($1 in most)) order[n++] = $1; count[$1]++
                       if ($2 > most[$1]) { most[$1] = $2; at[$1] = count[$1] } }
    END { for (i = 0; i < n; i++) { l = order[i]; m = most[l]
          note = count[l] > 1 ? " (costliest of " count[l] " frames: frame " at[l] ")" : ""
          printf "%-40s %.1f M%s\n", l, m / 1e6, note } }'
done
