#!/usr/bin/env bash
# Runs a command on a private X server (Xvfb, 1366x768) with a small window manager (openbox),
# so that windows meet real focus and stacking rules; both are stopped afterwards.
#   tools/with-desktop.sh COMMAND [ARGS...]
set -u
n=90
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
state=$(mktemp -d)
Xvfb ":$n" -screen 0 1366x768x24 -nolisten tcp >"$state/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.05; done
export DISPLAY=":$n"
HOME="$state" openbox --sm-disable >"$state/openbox.log" 2>&1 &
wm=$!
# The window manager is up once it has claimed the screen.
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.05; done
QT_QPA_PLATFORM=xcb "$@"
status=$?
kill "$wm" "$xvfb" 2>/dev/null
wait "$wm" "$xvfb" 2>/dev/null
rm -rf "$state"
exit $status
