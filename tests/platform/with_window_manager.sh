#!/bin/sh
# Runs a command on the current X display with a window manager (openbox), as a parent's desktop has:
# full screen and minimising are the window manager's work. Waits until the manager has taken the display.
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  tries=$((tries + 1))
  [ "$tries" -gt 100 ] && break
  sleep 0.05
done
"$@"
status=$?
kill "$manager" 2>/dev/null
exit $status
