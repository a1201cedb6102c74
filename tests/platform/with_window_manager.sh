#!/bin/sh
# Runs a command on the current X display with a window manager (openbox), as a parent's desktop has:
# full screen and minimising are the window manager's work. Waits until the manager has finished starting:
# a window opened while it is still starting loses its focus to nothing, and the game rests until it
# comes back.
ready=$(mktemp -u "${TMPDIR:-/tmp}/openbox-ready.XXXXXX")
openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
manager=$!
tries=0
until [ -e "$ready" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 600 ] || ! kill -0 "$manager" 2>/dev/null; then
    echo "the window manager did not start" >&2
    kill "$manager" 2>/dev/null
    exit 1
  fi
  sleep 0.05
done
rm -f "$ready"
"$@"
status=$?
kill "$manager" 2>/dev/null
exit $status
