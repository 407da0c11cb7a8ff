#!/bin/sh
# Takes the focus away from a running level in the window and gives it back, as
# a player switching to another window would, through the window system itself,
# and takes pictures of the screen for window_program_test: running.png, away1.png
# and away2.png a second apart without the focus, back.png after it came back.
# The program's own figures (--report-fps) go to fps.txt.
# Usage, under a virtual display of at least 540x960: window_focus.sh TRACKFIRE OUT_DIR
set -eu
game=$1
out=$2
shot() { import -window root -crop 540x960+0+0 "$out/$1.png"; }
"$game" --data-dir "$out/data" --seed 5 --scene 2 --click StartButton --frames 420 --report-fps \
  >/dev/null 2>"$out/fps.txt" &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name Trackfire | head -n 1)
[ -n "$window" ] || { echo "the game's window never showed" >&2; exit 1; }
sleep 1.5
shot running
xdotool windowfocus --sync "$(xdotool search --maxdepth 0 --name '' | head -n 1)"
sleep 1
shot away1
sleep 1
shot away2
xdotool windowfocus --sync "$window"
sleep 0.5
shot back
wait "$pid"
