#!/usr/bin/env bash
# The monkey test at length, under AddressSanitizer and UndefinedBehaviorSanitizer:
#   tools/monkey.sh N [SEED]
# runs N seeded random actions in all (taps, drags, back, pause and resume) over every screen and every
# built mini-game, FERNHOLLOW_JOBS starts at a time (default 4). A fault prints its cause and the path of a runner
# script that replays it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
events=${1:?usage: tools/monkey.sh N [SEED]}
seed=${2:-$RANDOM}
"$root/tools/setup.sh" test
"$root/tools/build.sh" build -DFERNHOLLOW_TESTS=ON
"$root/tools/build.sh" build-asan -DFERNHOLLOW_TESTS=ON -DFERNHOLLOW_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
  -DFERNHOLLOW_BUILD_ASSETS=OFF -DFERNHOLLOW_ASSET_DIR="$root/build/assets"
echo "monkey: $events actions, seed $seed"
cd "$root/build-asan"
FERNHOLLOW_MONKEY_EVENTS=$events FERNHOLLOW_MONKEY_SEED=$seed ASAN_OPTIONS=detect_leaks=0 \
  ctest -R MonkeyRun --output-on-failure --timeout 864000 -j "${FERNHOLLOW_JOBS:-4}"
