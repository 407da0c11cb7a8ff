#pragma once
// Layout kinds of the small triggers along a track:
//   {"kind": "FinalTrigger", "position": [0, 0, 118]}  completes the level, may unlock a gun
//   {"kind": "TowerCamera", "position": [0, 0, 100]}    switches the tower's camera on
//   {"kind": "SidePath", "position": [-4, 0, 60], "length": 120, "value": 0.5}
// A side path is a strip beside the track whose texture scrolls by `value`
// every second.

#include "scenes/prefabs/level_kinds.h"

LevelKind finalTriggerKind();
LevelKind towerCameraKind();
LevelKind sidePathKind();
