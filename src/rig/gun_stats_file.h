#pragma once
// Reading the gun stat table from data/tables/gun_stats.json:
//   {"Upgrade_GunShooting": [{"gun_Level": "Level_1", "Firerate": 2, "Range": 10, "Damage": 1}, ...]}
// Exactly 40 rows, Level1 to Level40 in order; every value a positive number,
// none lower than in the row before.

#include <filesystem>
#include <string>

#include "platform/content/content_node.h"
#include "rig/gun_stats.h"

inline constexpr int kGunStatRows = 40;

GunStats readGunStats(const engine::ContentNode& root);  // throws ContentError on a bad value
GunStats loadGunStats(const std::filesystem::path& file, const std::string& shownAs);
