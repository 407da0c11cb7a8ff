/*
 * Turns a signed position into a pointer into the table's own storage, or null outside it.
 */
#include "guns/upgrade_gun_shooting.h"

const UpgradeGunShootingStruct* UpgradeGunShooting::row(std::int64_t position) const {
  if (position < 0 || position >= static_cast<std::int64_t>(Upgrade_GunShooting.size()))
    return nullptr;
  return &Upgrade_GunShooting[static_cast<std::size_t>(position)];
}
