#!/usr/bin/env bash
# Runs the desktop check on a virtual X screen of the size given, under the
# window manager given (openbox, metacity or icewm), as on a school desktop.
#
#   desktop_test.sh WINDOW-MANAGER WIDTHxHEIGHT PATH/TO/desktop_check PATH/TO/Tevmar1-or-Tevmar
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
  rm -f "$displayfile"
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.05; done
[ -s "$displayfile" ] || { echo "the X server did not start"; exit 1; }
export DISPLAY=":$(head -n1 "$displayfile")"
"$wm" >/dev/null 2>&1 &
wpid=$!
# The window manager is ready once it has announced itself on the root window.
for _ in $(seq 400); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
  { echo "$wm did not start"; exit 1; }
TEVMAR_PROGRAM=$program QT_QPA_PLATFORM=xcb "$check"
