#!/bin/sh
# Drags the real mouse across a running level in the window, the way a player
# would, through the window system's own events, and takes a picture of the
# screen before and after the drag for window_program_test to compare.
# Usage, under a virtual display of at least 540x960: window_drag.sh TRACKFIRE OUT_DIR
set -eu
game=$1
out=$2
# an open road with nothing on it until the finish, so that no gate or wall
# hides the road the test follows
content="$out/content"
cp -r "$(dirname "$0")/../../data" "$content"
printf '{"layouts": ["open_road.json", "open_road.json", "open_road.json", "open_road.json", "open_road.json"]}\n' \
  >"$content/levels/index.json"
cat >"$content/levels/open_road.json" <<'LAYOUT'
{
  "SpawnPosition": [0, 0, 2.0],
  "LastPoint": [0, 0, 300],
  "Current_Level_CashReward": 100,
  "Current_Level_DiamondReward": 2,
  "Current_Level_GiftReward": 0,
  "objects": [{"kind": "FinishPoint", "position": [0, 0, 295]}]
}
LAYOUT
"$game" --data-dir "$out/data" --content "$content" --seed 5 --scene 2 --click StartButton --frames 1800 >/dev/null 2>&1 &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name Trackfire | head -n 1)
[ -n "$window" ] || { echo "the game's window never showed" >&2; exit 1; }
sleep 1
import -window root -crop 540x960+0+0 "$out/before.png"
xdotool mousemove --window "$window" 270 700 mousedown 1
for x in 300 330 360 390 420 450 480; do
  xdotool mousemove --window "$window" "$x" 700
  sleep 0.05
done
xdotool mouseup 1
sleep 2  # the camera follows a drag late: let it catch up, even on a loaded machine
import -window root -crop 540x960+0+0 "$out/after.png"
kill "$pid"
wait "$pid" || true
