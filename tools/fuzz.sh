#!/usr/bin/env bash
# Fuzzes the file entry points with libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer:
#   tools/fuzz.sh SECONDS [TARGET...]     (targets: plist store particle atlas skeleton baked script picture font catalogue)
# FUZZ_RUNS=N stops each target after N executions instead, if that comes first.
# Each target runs for SECONDS from the seeds in tests/fuzz/corpus/TARGET plus what earlier runs found
# (build-fuzz/corpus/TARGET). A fault stops the run; the input that caused it is left in build-fuzz/faults/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:?usage: tools/fuzz.sh SECONDS [TARGET...]}
shift
"$root/tools/setup.sh" test
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(plist store particle atlas skeleton baked script picture font catalogue)
build="$root/build-fuzz"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFERNHOLLOW_FUZZ=ON -DFERNHOLLOW_TESTS=OFF -DFERNHOLLOW_BUILD_ASSETS=OFF -DFERNHOLLOW_WERROR=ON \
  $(command -v ccache >/dev/null && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache) >/dev/null
cmake --build "$build" --target fuzz_targets
mkdir -p "$build/faults"
# Font seeds are the packaged fonts themselves, copied unchanged from their Debian packages (their licence
# allows copies, not altered ones under the same name), so the repository holds none.
font_seeds="$build/seeds/font"
mkdir -p "$font_seeds"
grep -v '^#' "$root/assets/fonts/fonts.tsv" | cut -f3 | while read -r font; do
  [ -f "$font" ] && cp "$font" "$font_seeds/"
done
# Baked skeleton and catalogue seeds are packaged files, which an asset build makes: the normal tree's,
# else the Release tree's (CI runs the tests elsewhere), else FERNHOLLOW_SEED_ASSETS.
assets=${FERNHOLLOW_SEED_ASSETS:-}
for dir in "$root/build/assets" "$root/build-release/assets"; do
  [ -z "$assets" ] && [ -d "$dir" ] && assets=$dir
done
assets=${assets:-$root/build/assets}
baked_seeds="$build/seeds/baked"
mkdir -p "$baked_seeds"
cp "$assets"/*.skel "$baked_seeds/" 2>/dev/null || true
catalogue_seeds="$build/seeds/catalogue"
mkdir -p "$catalogue_seeds"
cp "$assets"/locale/*.mo "$catalogue_seeds/" 2>/dev/null || true
for name in "${targets[@]}"; do
  mkdir -p "$build/corpus/$name"
  log="$build/fuzz_$name.log"
  seeds="$root/tests/fuzz/corpus/$name"
  [ "$name" = font ] && seeds="$font_seeds"
  [ "$name" = catalogue ] && seeds="$catalogue_seeds"
  if [ "$name" = baked ]; then
    seeds="$baked_seeds"
    if [ -z "$(ls -A "$seeds")" ]; then
      echo "fuzz baked: no packaged .skel files in $assets (build the assets first: tools/build.sh build)" >&2
      exit 1
    fi
  fi
  set +e
  (cd "$build/faults" && "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -runs="${FUZZ_RUNS:--1}" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$build/corpus/$name" "$seeds" >"$log" 2>&1)
  status=$?
  set -e
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  if [ $status -ne 0 ]; then
    tail -n 40 "$log" >&2
    echo "fuzz $name: FAULT after ${runs:-?} runs (exit $status); log $log, input in $build/faults" >&2
    exit 1
  fi
  echo "fuzz $name: $runs runs, no fault ($(sed -n 's/^stat::peak_rss_mb: *//p' "$log") MB peak)"
done
