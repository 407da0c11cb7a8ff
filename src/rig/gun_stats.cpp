/*
 * Bounds-checked lookup of a gun stat row by its zero-based position.
 */
#include "rig/gun_stats.h"

const GunStatsRow* GunStats::row(std::int64_t position) const {
  if (position < 0 || position >= static_cast<std::int64_t>(rows.size())) return nullptr;
  return &rows[static_cast<std::size_t>(position)];
}
