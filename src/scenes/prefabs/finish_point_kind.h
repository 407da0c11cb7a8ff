#pragma once
// Layout kind "FinishPoint": the line across the track whose crossing ends the level.
//   {"kind": "FinishPoint", "position": [0, 0, 118]}

#include "scenes/prefabs/level_kinds.h"

LevelKind finishPointKind();
