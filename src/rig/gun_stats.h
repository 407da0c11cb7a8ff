#pragma once
// The gun stat table: the starting fire rate, range and damage of each gun level.
// Rows are reached by position; the label of a row is never compared.

#include <cstdint>
#include <vector>

#include "rig/gun_level.h"

struct GunStatsRow {
  GunLevel gunLevel = GunLevel::Level1;
  float fireRate = 0.0f;  // volleys per second
  float range = 0.0f;     // a bullet lives Range / 5 seconds
  float damage = 0.0f;    // taken off a target's counter per hit
};

struct GunStats {
  std::vector<GunStatsRow> rows;

  const GunStatsRow* row(std::int64_t position) const;  // null outside the table
};
