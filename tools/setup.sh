#!/usr/bin/env bash
# Installs the Debian packages that are missing, and nothing else:
#   tools/setup.sh          what building and playing need (tools/packages.txt)
#   tools/setup.sh test     that and the test tools (tools/packages-test.txt)
# With nothing missing it calls neither sudo nor apt. Root installs with apt-get, a user through sudo; a
# user who cannot use sudo gets the list and the command to run as root, and a non-zero exit.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lists=("$here/packages.txt")
case "${1:-}" in
  "") ;;
  test) lists+=("$here/packages-test.txt") ;;
  *) echo "usage: tools/setup.sh [test]" >&2; exit 2 ;;
esac
mapfile -t wanted < <(cat "${lists[@]}" | sed -e 's/#.*//' -e 's/\s//g' -e '/^$/d')
missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

install=(apt-get install -y --no-install-recommends "${missing[@]}")
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  # sudo that needs no password now, or a member of an admin group (sudo then asks for the password).
  if command -v sudo >/dev/null && { sudo -n true 2>/dev/null || id -nG | grep -qwE 'sudo|admin|wheel'; }; then
    sudo=(sudo)
  else
    echo "tools/setup.sh: missing packages: ${missing[*]}" >&2
    echo "Install them as root, then run this again:  apt-get update && ${install[*]}" >&2
    exit 1
  fi
fi
echo "tools/setup.sh: installing ${missing[*]}"
"${sudo[@]}" apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive "${install[@]}"
