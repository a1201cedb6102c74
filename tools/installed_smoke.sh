#!/usr/bin/env bash
# Runs an installed fernhollow (default: the one on PATH) from a scratch folder through launch, the
# title screen and the level map, and checks that the title screen it draws is the real one.
#   tools/installed_smoke.sh [PROGRAM]
set -euo pipefail
program=${1:-$(command -v fernhollow)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$program" --version
cat > run.txt <<'SCRIPT'
wait 10
shot title.png
dump title.json
tap 511 340
wait 4.5
dump map.json
SCRIPT
"$program" --headless --script run.txt --data-dir "$work/data" --seed 1 --trace trace.jsonl
grep -q '"scene": "main_screen"' title.json || { echo "installed game: no title screen" >&2; exit 1; }
grep -q '"scene": "Level_Screen"' map.json || { echo "installed game: play did not reach the map" >&2; exit 1; }
if grep -q '"ev":"error"' trace.jsonl; then
  echo "installed game reported errors:" >&2
  grep '"ev":"error"' trace.jsonl >&2
  exit 1
fi
# A placeholder frame is flat; the title screen has a sky, a sign, animals and buttons.
size=$(identify -format '%wx%h' title.png)
colours=$(identify -format '%k' title.png)
[ "$size" = 1024x768 ] || { echo "title shot is $size, not 1024x768" >&2; exit 1; }
[ "$colours" -gt 1000 ] || { echo "title shot has only $colours colours: a placeholder, not the title screen" >&2; exit 1; }
echo "installed game: title screen $size with $colours colours, map reached"
