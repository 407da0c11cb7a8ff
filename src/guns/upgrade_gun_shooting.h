#pragma once
// The gun stat table: the starting fire rate, range and damage of each gun level.
// Rows are reached by position; the label of a row is never compared.

#include <cstdint>
#include <vector>

#include "guns/gun_level.h"

struct UpgradeGunShootingStruct {
  Gun_Level gun_Level = Gun_Level::Level_1;
  float Firerate = 0.0f;  // volleys per second
  float Range = 0.0f;     // a bullet lives Range / 5 seconds
  float Damage = 0.0f;    // taken off a target's counter per hit
};

struct UpgradeGunShooting {
  std::vector<UpgradeGunShootingStruct> Upgrade_GunShooting;

  const UpgradeGunShootingStruct* row(std::int64_t position) const;  // null outside the table
};
