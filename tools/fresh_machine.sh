#!/usr/bin/env bash
# Runs the README's test command on a fresh Debian 12 system, as root and then as a user without sudo:
#   tools/fresh_machine.sh DIR     (as root; DIR is made anew, outside the repository)
# DIR becomes a minbase system made with debootstrap from the Debian archive that this machine's apt
# uses, with git and a clone of this repository's HEAD in it and nothing else. A package missing from
# tools/packages*.txt makes the run fail. The mounts live in a mount namespace of their own, so they go
# away with the run however it ends.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:?usage: tools/fresh_machine.sh DIR}
suite=bookworm
[ "$(id -u)" -eq 0 ] || { echo "tools/fresh_machine.sh needs root (debootstrap, chroot)" >&2; exit 1; }
case "$(realpath -m "$dir")/" in "$root"/*) echo "DIR must be outside the repository" >&2; exit 1 ;; esac
command -v debootstrap >/dev/null || apt-get install -y --no-install-recommends debootstrap

# "URI SUITE COMPONENTS" for each Debian source of this machine whose suite is bookworm or one of its
# own (bookworm-updates, bookworm-security), from one-line and deb822 source files alike.
apt_sources() {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && sed -n -E 's/^deb\s+(\[[^]]*\]\s+)?(\S+)\s+(\S+)\s+(.*)$/\2 \3 \4/p' "$f"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && awk '
      function flush() { if (types ~ /(^| )deb( |$)/ && enabled != "no")
                           for (u = 1; u <= nu; u++) for (s = 1; s <= ns; s++) print uris[u], suites[s], comps
                         types = ""; enabled = ""; comps = ""; nu = ns = 0 }
      /^[ \t]*#/ { next }
      /^[ \t]*$/ { flush(); next }
      { key = tolower($1); sub(/:$/, "", key); $1 = ""; sub(/^ +/, "")
        if (key == "types") types = $0
        else if (key == "enabled") enabled = tolower($0)
        else if (key == "components") comps = $0
        else if (key == "uris") nu = split($0, uris, " ")
        else if (key == "suites") ns = split($0, suites, " ") }
      END { flush() }' "$f"
  done
}
mapfile -t sources < <(apt_sources | awk -v s="$suite" '$2 == s || index($2, s "-") == 1')
mirror=$(printf '%s\n' "${sources[@]}" | awk -v s="$suite" '$2 == s { print $1; exit }')
[ -n "$mirror" ] || { echo "no Debian $suite source in this machine's apt sources" >&2; exit 1; }

echo "fresh machine: Debian $suite minbase from $mirror in $dir"
if [ -d "$dir" ]; then
  findmnt -R "$(realpath "$dir")" >/dev/null && { echo "$dir has mounts: not removing it" >&2; exit 1; }
  rm -rf --one-file-system "$dir"
fi
include=git
case "$mirror" in https:*) include=git,ca-certificates ;; esac
debootstrap --variant=minbase --include="$include" "$suite" "$dir" "$mirror" >"$dir.debootstrap.log" 2>&1 ||
  { tail -n 20 "$dir.debootstrap.log" >&2; exit 1; }
printf 'deb %s\n' "${sources[@]}" >"$dir/etc/apt/sources.list"
cp /etc/resolv.conf "$dir/etc/resolv.conf"
git clone -q --no-local "$root" "$dir/src/fernhollow"
git -C "$dir/src/fernhollow" checkout -q --detach "$(git -C "$root" rev-parse HEAD)"

inside() {
  unshare --mount --propagation private -- bash -euc '
    dir=$1; shift
    mount -t proc proc "$dir/proc"
    mount -t sysfs sys "$dir/sys"
    mount --bind /dev "$dir/dev"
    mount -t devpts -o newinstance,ptmxmode=0666 devpts "$dir/dev/pts"
    mount -t tmpfs -o mode=1777 shm "$dir/dev/shm"
    exec chroot "$dir" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 HOME=/root \
      CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-}" "$@"' inside "$dir" "$@"
}
as_user() { inside runuser -u player -- env HOME=/home/player "$@"; }

inside useradd -m -s /bin/bash player
# Before anything is installed, the user without sudo is told what to install and how.
if as_user /src/fernhollow/tools/setup.sh >"$dir/setup.log" 2>&1; then
  echo "fresh machine: setup.sh as a user without sudo passed with packages missing" >&2; exit 1
fi
grep -q 'missing packages: .*cmake' "$dir/setup.log" && grep -q 'apt-get install' "$dir/setup.log" ||
  { cat "$dir/setup.log" >&2; echo "fresh machine: setup.sh gave no install command" >&2; exit 1; }
echo "fresh machine: a user without sudo is told: $(head -n 1 "$dir/setup.log")"

# Building and playing need only tools/packages.txt: the README's play command, run headless to the title.
start=$SECONDS
printf 'wait 12\ndump play.json\n' >"$dir/tmp/play.txt"
inside bash -c 'cd /tmp && /src/fernhollow/tools/play.sh --headless --script play.txt --data-dir /tmp/play-data'
grep -q '"scene": "main_screen"' "$dir/tmp/play.json" || { echo "fresh machine: play.sh did not reach the title" >&2; exit 1; }
for tool in valgrind googletest xvfb clang lintian; do
  if inside dpkg-query -W -f='${Status}' "$tool" 2>/dev/null | grep -q 'install ok installed'; then
    echo "fresh machine: play.sh installed the test tool $tool" >&2; exit 1
  fi
done
echo "fresh machine: tools/play.sh built and played with the play packages alone in $((SECONDS - start)) s"

start=$SECONDS
inside bash -c 'cd /src/fernhollow && tools/test.sh'
echo "fresh machine: tools/test.sh as root passed in $((SECONDS - start)) s"

# Everything is present now: the user's own clone runs without sudo or apt.
as_user git config --global --add safe.directory /src/fernhollow/.git
as_user git clone -q /src/fernhollow /home/player/fernhollow
as_user /home/player/fernhollow/tools/setup.sh test
start=$SECONDS
if [ "${FRESH_USER_TESTS:-1}" = 1 ]; then
  as_user bash -c 'cd ~/fernhollow && tools/test.sh'
  echo "fresh machine: tools/test.sh as a user without sudo passed in $((SECONDS - start)) s"
fi
