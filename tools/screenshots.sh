#!/usr/bin/env bash
# Takes the README's pictures with the headless runner: the title screen, the level map and three
# mini-games, each a real frame of the game scaled to 512 pixels wide, into docs/pictures/.
#   tools/screenshots.sh [BUILD_DIR]   (default build; builds the program and its assets there)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/${1:-build}"
"$root/tools/setup.sh" test
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -G Ninja "${launcher[@]}" >/dev/null
cmake --build "$build" --target fernhollow asset_manifest
out="$root/docs/pictures"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# name, extra options, script (";" between commands)
shots=(
  "title||wait 10;shot frame.png"
  "map||wait 10;tap 511 340;wait 4.5;shot frame.png"
  "clinic|--play 0|wait 6;tap 700 600;wait 3;shot frame.png"
  "bath|--play 5|wait 6;tap 700 600;wait 3;shot frame.png"
  "balloons|--play 9|wait 6;tap 700 600;wait 12;shot frame.png"
)
for row in "${shots[@]}"; do
  IFS='|' read -r name options script <<<"$row"
  rm -rf "$work/data" "$work/frame.png"
  tr ';' '\n' <<<"$script" >"$work/run.txt"
  # shellcheck disable=SC2086 # the options are words
  (cd "$work" && "$build/platform/fernhollow" --headless --script run.txt --data-dir "$work/data" --seed 1 $options)
  # 256 colours keep each picture near 100 KB; the frames are flat-shaded art, so little is lost.
  convert "$work/frame.png" -resize 512x -strip -colors 256 -define png:compression-level=9 "$out/$name.png"
  echo "docs/pictures/$name.png: $(identify -format '%wx%h' "$out/$name.png"), $(($(stat -c %s "$out/$name.png") / 1024)) KB"
done
