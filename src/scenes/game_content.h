#pragma once
// Everything design-time the game reads from its data folder (data/, or the
// folder given with --content), loaded and checked once before the first scene.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "menu/gift_box_table.h"
#include "rig/gun_stats.h"
#include "scenes/prefabs/level_layout.h"
#include "services/tuning.h"

struct GameContent {
  std::vector<LevelLayout> levels;  // the gameplay layouts, in play order
  LevelLayout bonusLevel;           // levels/bonus.json: the bonus level's pickups and gates
  Tuning tuning;                    // tuning.json: the ad unit identifiers
  GunStats gunStats;                // tables/gun_stats.json: the gun stat table
  GiftBoxTable giftBoxes;           // tables/gift_boxes.json: the box shop's rows
  std::optional<int> onlyLayout;    // --layout: every level plays this layout, whatever the stored level
  std::uint64_t levelSeed = 1;      // the draws of the fresh levels past the bundled layouts (--seed)
};

// Reads and checks every file, within the bounds of engine::ContentFiles; throws
// engine::ContentError with one line naming the file, the place and what was
// expected. The program exits with status 2 then.
GameContent loadGameContent(const std::filesystem::path& contentDir);
