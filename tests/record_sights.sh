#!/usr/bin/env bash
# Records what a window sees under a window manager, for the resize rule's
# table test (test_resize_rule.cpp): each case on a fresh X server, as the
# lines that test reads.
#
#   record_sights.sh PATH/TO/record_sights [WM [WIDTHxHEIGHT]]
#
# WM is openbox (the default), metacity or icewm. The recorder is driven
# with commands on its standard input; the window manager with wmctrl and
# xdotool, as a pupil's clicks on the caption would. A second between steps
# lets the window manager finish; this is a recording, not a test.
set -u
recorder=$1 wm=${2:-openbox} size=${3:-1280x800}
for tool in Xvfb "$wm" xdotool xprop wmctrl; do
  command -v "$tool" >/dev/null || { echo "$tool is missing"; exit 1; }
done

record() {
  local name=$1; shift
  echo "== $wm $size: $name"
  local displayfile fifo xpid wpid rpid id=""
  displayfile=$(mktemp) fifo=$(mktemp -u)
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
  xpid=$!
  for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.05; done
  export DISPLAY=":$(head -n1 "$displayfile")"
  "$wm" >/dev/null 2>&1 &
  wpid=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
  sleep 1
  mkfifo "$fifo"
  QT_QPA_PLATFORM=xcb "$recorder" <"$fifo" 2>/dev/null &
  rpid=$!
  exec 4>"$fifo"
  sleep 1
  for step in "$@"; do
    case "$step" in
      show) echo "the program shows it" >&4; echo show >&4;;
      hide) echo "the program hides it" >&4; echo hide >&4;;
      maximise) echo "the window manager maximises it" >&4
                wmctrl -i -r "$id" -b add,maximized_vert,maximized_horz;;
      restore) echo "the window manager restores it" >&4
               wmctrl -i -r "$id" -b remove,maximized_vert,maximized_horz;;
      minimise) echo "the window manager minimises it" >&4; xdotool windowminimize "$id";;
      activate) echo "the window manager brings it back" >&4; wmctrl -i -a "$id";;
      resize) echo "resized by hand to 900x500" >&4; xdotool windowsize "$id" 900 500;;
    esac
    sleep 1
    [ -n "$id" ] || id=$(xdotool search --onlyvisible --name '^record_sights$' | head -n1)
  done
  echo quit >&4
  exec 4>&-
  wait "$rpid" 2>/dev/null
  kill "$wpid" "$xpid" 2>/dev/null
  wait "$wpid" "$xpid" 2>/dev/null
  rm -f "$fifo" "$displayfile"
}

record "first showing" show
record "shown again" show hide show
record "shown again, maximised" show maximise hide show
record "maximised and restored" show maximise restore
record "minimised, brought back by the window manager" show minimise activate
record "minimised, shown by the program" show minimise show
record "minimised while maximised, shown by the program" show maximise minimise show
record "resized by hand" show resize
