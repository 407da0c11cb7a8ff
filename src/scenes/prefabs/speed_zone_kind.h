#pragma once
// The layout kind of a speed zone, a strip across the track:
//   {"kind": "ChangePlayerSpeed", "position": [0, 0, 60], "length": 12,
//    "movementType": "Forward", "endPoint": 20, "time": 14}
// Inside it the rig moves to the z `endPoint` units from the zone's position
// (negative: behind it) at `time` units per second.

#include "scenes/prefabs/level_kinds.h"

LevelKind speedZoneKind();
