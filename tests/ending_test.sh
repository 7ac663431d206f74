#!/usr/bin/env bash
# "Выход" pressed while the animation of both atom windows and the spectrum
# demo run nested in each other must end the real program at once, with
# exit status 0. Runs the real executable on a virtual X display and clicks
# it as a pupil would (no window manager: each window's inner area sits at
# its design place).
#
#   ending_test.sh PATH/TO/Tevmar1
set -u
program=$1
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing"; exit 1; }
done
disp=""
for n in $(seq 150 199); do
  [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ] || { disp=":$n"; break; }
done
[ -n "$disp" ] || { echo "no free display"; exit 1; }
Xvfb "$disp" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
trap 'kill $xpid 2>/dev/null; [ -n "${ppid:-}" ] && kill -9 $ppid 2>/dev/null' EXIT
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${disp#:}" ] && break; sleep 0.05; done

DISPLAY=$disp QT_QPA_PLATFORM=xcb "$program" &
ppid=$!
sleep 1.5
clickAt() { DISPLAY=$disp xdotool mousemove "$1" "$2" click 1; sleep 0.6; }
clickAt 1112 618   # main window: "Пуск", the animation runs
clickAt 1096 541   # "Объём": the volume view opens
clickAt 1145 600   # volume view: "Пуск", its animation runs nested in the first
clickAt 1145 650   # volume view: "Выход" back to the main window
clickAt 1112 361   # "Спектры"
clickAt 638 230    # spectra window: "Пуск", the demo runs nested in both
clickAt 944 673    # "Возврат" back to the main window
if ! kill -0 $ppid 2>/dev/null; then
  echo "the program ended before \"Выход\""
  exit 1
fi
DISPLAY=$disp xdotool mousemove 1112 668 click 1   # "Выход"
for _ in $(seq 40); do
  kill -0 $ppid 2>/dev/null || break
  sleep 0.05
done
if kill -0 $ppid 2>/dev/null; then
  echo "the program was still running 2 s after \"Выход\""
  exit 1
fi
wait $ppid
status=$?
ppid=""
[ $status -eq 0 ] || { echo "exit status $status"; exit 1; }
echo "ended at once with status 0"
