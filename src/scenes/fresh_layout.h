#pragma once
// The levels past the bundled layouts, built here from a seed and the level number
// so that level 500 is as new as level 5.
//
// A fresh layout is a row of 24 sections, one every 8.5 to 12.5 units: pairs of gates
// to choose between, bonus gates beside stat gates, a gate spawner, red gates to
// shoot up, walls, TNT before two walls, gift boxes, zombies, bamboo, lines of cash;
// maybe a gun table or a speed zone among them, and at its end a finish point, a
// final trigger or a tower. The order, the spacing and the extras come from the seed
// and the level alone; how much the targets ask for comes from the gun
// row the rig starts from and rises with the level, the way the bundled layouts were
// sized: each target asks a share of what the rig is expected to fire since the last
// one, the share growing from the last bundled layout's towards a ceiling by level
// kHardestLevel. The layout keeps the rules --check-levels holds the bundled ones to.
//
// The same seed, level and gun row give the same layout on every platform: the draws
// use a generator of their own, not the standard library's distributions.

#include <cstdint>

#include "rig/gun_stats.h"
#include "scenes/prefabs/level_layout.h"

struct FreshLevel {
  int level = 1;           // the 1-based level number the layout is for
  std::uint64_t seed = 1;  // the run's seed for fresh levels
  int gunRow = 0;          // the gun stat table row the rig starts with (clamped into the table)
  int bundled = 30;        // the bundled layouts before it: the fresh ones start from where they end
};

inline constexpr int kHardestLevel = 200;  // from here on the targets ask for no larger share

// Builds the layout and reads it back through the layout loader, as a file would be.
LevelLayout freshLayout(const FreshLevel& request, const GunStats& gunStats);
