#!/usr/bin/env bash
# "Выход" pressed while the animation of both atom windows and the spectrum
# demo run nested in each other must end the real program at once, with
# exit status 0. Runs the real executable on a virtual X display and clicks
# it as a pupil would (no window manager: each window's inner area sits at
# its design place).
#
# The X server takes the clicks in order, and the program handles each one
# inside the loop the clicks before it started; a click that opens or
# closes a window is followed by a wait until the X server has the window
# shown or hidden, so that the next click lands on the window meant. The
# machine may be busy: every wait has a deadline of many seconds.
#
#   ending_test.sh PATH/TO/Tevmar1
set -u
program=$1
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing"; exit 1; }
done
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xpid=$!
trap 'kill $xpid 2>/dev/null; [ -n "${ppid:-}" ] && kill -9 $ppid 2>/dev/null; rm -f "$displayfile"' EXIT
for _ in $(seq 400); do [ -s "$displayfile" ] && break; sleep 0.05; done
[ -s "$displayfile" ] || { echo "the X server did not start"; exit 1; }
disp=":$(head -n1 "$displayfile")"

DISPLAY=$disp QT_QPA_PLATFORM=xcb "$program" &
ppid=$!

# Whether a window of the title given is on the screen.
shown() { DISPLAY=$disp xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -q .; }

# Waits until the window of the title given is shown (or hidden), 20 s at most.
waitUntil() {
  local state=$1 title=$2
  for _ in $(seq 400); do
    kill -0 $ppid 2>/dev/null || { echo "the program ended before \"Выход\""; exit 1; }
    if shown "$title"; then
      [ "$state" = shown ] && return
    else
      [ "$state" = hidden ] && return
    fi
    sleep 0.05
  done
  echo "the window \"$title\" was not $state after 20 s"
  exit 1
}

clickAt() { DISPLAY=$disp xdotool mousemove "$1" "$2" click 1; }

waitUntil shown "Tevmar"
clickAt 1112 618   # main window: "Пуск", the animation runs
clickAt 1096 541   # "Объём": the volume view opens
waitUntil shown "Form6"
clickAt 1145 600   # volume view: "Пуск", its animation runs nested in the first
clickAt 1145 650   # volume view: "Выход" back to the main window
waitUntil hidden "Form6"
clickAt 1112 361   # "Спектры"
waitUntil shown "Спектры"
clickAt 638 230    # spectra window: "Пуск", the demo runs nested in both
clickAt 944 673    # "Возврат" back to the main window
waitUntil hidden "Спектры"
waitUntil shown "Tevmar"
if ! kill -0 $ppid 2>/dev/null; then
  echo "the program ended before \"Выход\""
  exit 1
fi
clickAt 1112 668   # "Выход"
# The loops never end by themselves: a program still running long after
# "Выход" waits for them.
for _ in $(seq 400); do
  kill -0 $ppid 2>/dev/null || break
  sleep 0.05
done
if kill -0 $ppid 2>/dev/null; then
  echo "the program was still running 20 s after \"Выход\""
  exit 1
fi
wait $ppid
status=$?
ppid=""
[ $status -eq 0 ] || { echo "exit status $status"; exit 1; }
echo "ended at once with status 0"
