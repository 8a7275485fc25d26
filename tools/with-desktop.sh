#!/usr/bin/env bash
# Runs a command on a private X server (Xvfb, 1366x768) with a small window manager (openbox),
# so that windows meet real focus and stacking rules; both are stopped afterwards.
#   tools/with-desktop.sh COMMAND [ARGS...]
set -u
state=$(mktemp -d)
xvfb=""
wm=""
stop() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait $wm $xvfb 2>/dev/null
  rm -rf "$state"
}
trap stop EXIT

# A display of its own, chosen by the server itself: numbers picked by hand collide with other
# desktops started at the same moment. The server writes its number once it takes clients.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$state/display" 2>"$state/xvfb.log" &
xvfb=$!
n=""
for _ in $(seq 600); do
  kill -0 "$xvfb" 2>/dev/null || break
  n=$(head -n 1 "$state/display" 2>/dev/null)
  [ -n "$n" ] && break
  sleep 0.05
done
if [ -z "$n" ]; then
  echo "with-desktop.sh: no X server could be started:" >&2
  cat "$state/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$n"

HOME="$state" openbox --sm-disable >"$state/openbox.log" 2>&1 &
wm=$!
# The window manager is up once it has claimed the screen; on a busy machine that can take a
# while, and without it the windows would meet no window manager at all.
managed=no
for _ in $(seq 600); do
  kill -0 "$wm" 2>/dev/null || break
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then managed=yes; break; fi
  sleep 0.05
done
if [ "$managed" != yes ]; then
  echo "with-desktop.sh: the window manager did not start on $DISPLAY:" >&2
  cat "$state/openbox.log" >&2
  exit 1
fi
QT_QPA_PLATFORM=xcb "$@"
