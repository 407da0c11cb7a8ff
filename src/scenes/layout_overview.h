#pragma once
// The level editor's view of a layout: the whole track seen straight from above
// as one tall picture, the spawn point at the bottom, the finish at the top, the
// rig's right on the right. Used with `--screenshot F --layout I --overview`.

#include "platform/core/world.h"
#include "scenes/prefabs/level_layout.h"

struct OverviewSize {
  int width = 0, height = 0;  // pixels of the picture
};

OverviewSize overviewSize(const LevelLayout& layout);

// In the gameplay scene, once: a camera over the placed layout, the UI hidden.
void lookFromAbove(engine::World& world, const LevelLayout& layout);
