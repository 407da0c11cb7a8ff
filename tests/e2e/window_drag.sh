#!/bin/sh
# Drags the real mouse across a running level in the window, the way a player
# would, through the window system's own events, and takes a picture of the
# screen before and after the drag for window_program_test to compare.
# Usage, under a virtual display of at least 540x960: window_drag.sh TRACKFIRE OUT_DIR
set -eu
game=$1
out=$2
"$game" --data-dir "$out/data" --seed 5 --scene 2 --click StartButton --frames 1800 >/dev/null 2>&1 &
pid=$!
window=$(xdotool search --sync --onlyvisible --name Trackfire | head -n 1)
sleep 1
import -window root -crop 540x960+0+0 "$out/before.png"
xdotool mousemove --window "$window" 270 700 mousedown 1
for x in 300 330 360 390 420 450 480; do
  xdotool mousemove --window "$window" "$x" 700
  sleep 0.05
done
xdotool mouseup 1
sleep 0.3
import -window root -crop 540x960+0+0 "$out/after.png"
kill "$pid"
wait "$pid" || true
