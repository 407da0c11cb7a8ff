#pragma once
// What makes a layout playable at all, checked with its format on every run:
// the track ends ahead of the spawn point within what a level's time allows,
// something finishes the level, and every object stands where the rig can reach.
// (Design rules that a playable layout should also follow are --check-levels'.)

#include "platform/content/content_node.h"
#include "scenes/prefabs/level_layout.h"

// Throws engine::ContentError naming the file and the field at fault.
void checkPlayable(const engine::ContentNode& file, const LevelLayout& layout);
