#pragma once
// One seeded run of the autoplay player on one layout, from a fresh store (or
// one whose current gun has been upgraded), measuring what the level report's
// difficulty figure needs: the damage the targets ask for and the damage fired.
//
// The run plays in its own engine with its own data folder, which must exist
// and hold no progress yet; it leaves the player's own data alone.

#include <cstdint>
#include <filesystem>

#include "scenes/game_content.h"
#include "scenes/level_check.h"

struct LayoutTrial {
  int layout = 0;  // past the bundled layouts: the fresh layout of level layout + 1
  std::uint64_t seed = 1;
  int gunLevel = 0;               // the gun stat table row to start from, on the gun that takes it
  std::filesystem::path dataDir;  // a fresh, empty folder
};

LayoutRun playLayout(const GameContent& content, const LayoutTrial& trial);
