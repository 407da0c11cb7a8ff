/*
 * Turns the JSON gun table into GunStats, stopping at the first value that breaks a rule. Rows are
 * read in order, each one checked against the row before it.
 */
#include "rig/gun_stats_file.h"

#include <cmath>

namespace {

float positiveAtLeast(const engine::ContentNode& row, const char* key, float previous) {
  const engine::ContentNode field = row.field(key);
  const float value = field.number();
  // The finite test is needed because NaN would slip through both comparisons.
  if (!std::isfinite(value) || value <= 0.0f) field.fail("expected a positive number");
  if (value < previous) field.fail("expected at least the previous row's value");
  return value;
}

GunStatsRow readRow(const engine::ContentNode& row, int index, const GunStatsRow& previous) {
  if (!row.json().is_object()) row.fail("expected an object");
  const std::string label = "Level_" + std::to_string(index + 1);
  // Labels count from 1: index 0 must read "Level_1", index 39 "Level_40".
  if (row.text("gun_Level") != label) row.field("gun_Level").fail("expected \"" + label + "\"");
  GunStatsRow out;
  out.gunLevel = static_cast<GunLevel>(index);
  out.fireRate = positiveAtLeast(row, "Firerate", previous.fireRate);
  out.range = positiveAtLeast(row, "Range", previous.range);
  out.damage = positiveAtLeast(row, "Damage", previous.damage);
  return out;
}

}  // namespace

GunStats readGunStats(const engine::ContentNode& root) {
  if (!root.json().is_object()) root.fail("expected an object");
  const engine::ContentNode rows = root.field("Upgrade_GunShooting");
  if (rows.size() != kGunStatRows)
    rows.fail("expected " + std::to_string(kGunStatRows) + " rows, found " + std::to_string(rows.size()));
  GunStats table;
  // Starts with zeros, so any positive value passes in the first row; after a row with damage 2, a
  // damage of 1.5 fails.
  GunStatsRow previous;
  for (int i = 0; i < kGunStatRows; ++i) {
    previous = readRow(rows.at(static_cast<std::size_t>(i)), i, previous);
    table.rows.push_back(previous);
  }
  return table;
}

GunStats loadGunStats(const std::filesystem::path& file, const std::string& shownAs) {
  return readGunStats(engine::ContentNode::load(file, shownAs));
}
