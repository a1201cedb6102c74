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
# -h is --help, and every installed document that the help and the man page name is there.
"$program" --help >help.txt
"$program" -h | cmp -s - help.txt || { echo "installed game: -h differs from --help" >&2; exit 1; }
man_page=$(dirname "$(readlink -f "$program")")/../share/man/man6/fernhollow.6.gz
[ -f "$man_page" ] || { echo "installed game: no man page at $man_page" >&2; exit 1; }
named=$( (cat help.txt; zcat "$man_page" | sed 's/\\-/-/g') | grep -oE '/[[:alnum:]/._-]+\.md' | sort -u)
[ -n "$named" ] || { echo "installed game: --help and the man page name no documentation" >&2; exit 1; }
for doc in $named; do
  [ -f "$doc" ] || { echo "installed game: $doc, named by --help or the man page, is not installed" >&2; exit 1; }
done
# The fonts are links into Debian's font packages, under the names the game reads.
assets=$(dirname "$(readlink -f "$program")")/../share/fernhollow
for font in "$assets"/*.ttf "$assets"/*.TTF; do
  [ -e "$font" ] || { echo "installed game: font $font is missing or a broken link" >&2; exit 1; }
done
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
