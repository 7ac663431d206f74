#!/usr/bin/env bash
# Runs the desktop check on a virtual X screen of the size given, under the
# window manager given (openbox, metacity or icewm), as on a school desktop.
#
#   desktop_test.sh WINDOW-MANAGER WIDTHxHEIGHT PATH/TO/desktop_check PATH/TO/Tevmar1-or-Tevmar [CHECKS...]
set -u
wm=$1 size=$2 check=$3 program=$4
for tool in Xvfb "$wm" xdotool xprop xwininfo wmctrl; do
  command -v "$tool" >/dev/null || { echo "$tool is missing"; exit 1; }
done
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xpid=$!
cleanup() {
  [ -n "${wpid:-}" ] && kill "$wpid" 2>/dev/null
  kill "$xpid" 2>/dev/null
  rm -f "$displayfile" "${wmlog:-}"
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.05; done
[ -s "$displayfile" ] || { echo "the X server did not start"; exit 1; }
export DISPLAY=":$(head -n1 "$displayfile")"
wmlog=$(mktemp)
# The window manager is ready once it has announced itself on the root
# window. On a busy machine it may exit at its start or not announce itself
# in time: it is then started once more.
announced() {
  local id
  id=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')
  [ -n "$id" ] && xprop -id "$id" _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 && kill -0 "$wpid" 2>/dev/null
}
start_wm() {
  "$wm" >"$wmlog" 2>&1 &
  wpid=$!
  for _ in $(seq 400); do
    announced && return 0
    kill -0 "$wpid" 2>/dev/null || break
    sleep 0.05
  done
  announced && return 0
  if kill -0 "$wpid" 2>/dev/null; then
    ended="was still running after 20 s without announcing itself"
    kill "$wpid" 2>/dev/null
    wait "$wpid" 2>/dev/null
  else
    wait "$wpid"
    ended="exited with status $?"
  fi
  wpid=
  return 1
}
if ! start_wm; then
  echo "$wm did not start: it $ended; starting it once more"
  sed 's/^/  /' "$wmlog"
  start_wm || { echo "$wm did not start again: it $ended"; sed 's/^/  /' "$wmlog"; exit 1; }
fi
TEVMAR_PROGRAM=$program QT_QPA_PLATFORM=xcb "$check" "${@:5}"
