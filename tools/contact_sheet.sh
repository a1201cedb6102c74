#!/usr/bin/env bash
# Shots of every screen of the real game, taken by the headless runner, on contact sheets for review:
# tools/contact_sheet.sh [BUILD_DIR] [OUT_DIR]. One sheet per animal (1, 5 and 9: loading, title, map and
# each mini-game at its instruction, in play and with its exit popup) and one sheet of the ten dens of the cleaning game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
out=${2:-$build/screen_sheets}
game=$build/platform/fernhollow
command -v montage >/dev/null || { echo "contact_sheet.sh: imagemagick's montage is missing" >&2; exit 1; }
[ -x "$game" ] || { echo "contact_sheet.sh: build the game first ($game)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# shot NAME SCRIPT [game options...]: runs the game on a fresh store and keeps the shots it takes.
shot() {
  local name=$1 script=$2
  shift 2
  mkdir -p "$work/$name.data"
  printf '%b' "$script" | (cd "$work" && "$game" --headless --script - --seed 7 --data-dir "$work/$name.data" "$@" \
    >/dev/null 2>&1) || echo "contact_sheet.sh: the run for $name failed" >&2
}

games=(clinic dressup eating cage puzzle bath apple dance cleaning balloon)
shot shell "wait 2\nshot shell_1_loading.png\nwait 7.5\nshot shell_2_title.png\ntap 511 340\nwait 3.6\nshot shell_3_map.png\ndrag 800 400 700 400\nwait 1\nshot shell_4_map.png\n" \
  --store LevelOpen=12
for animal in 1 5 9; do
  for g in "${!games[@]}"; do
    name=$(printf 'animal%d_%02d_%s' "$animal" $((g + 1)) "${games[$g]}")
    shot "$name" "wait 2.5\nshot ${name}_a.png\nwait 6\nshot ${name}_b.png\nback\nwait 0.8\nshot ${name}_c.png\n" \
      --play "$g" --animal "$animal"
  done
done
for den in $(seq 1 10); do
  name=$(printf 'den%02d' "$den")
  shot "$name" "wait 8\nshot $name.png\n" --play 8 --animal "$den"
done

sheet() {
  local file=$1
  shift
  montage -define png:exclude-chunks=date,time -label '%t' -pointsize 14 -font DejaVu-Sans -geometry 512x384+6+6 \
    -tile 4x -background '#d8d8d8' "$@" "$out/$file"
}
sheet shell.png "$work"/shell_*.png
for animal in 1 5 9; do sheet "animal$animal.png" "$work"/animal${animal}_*.png; done
sheet dens.png "$work"/den*.png
echo "contact sheets in $out: shell.png animal1.png animal5.png animal9.png dens.png"
