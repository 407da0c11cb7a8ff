/*
 * Brings the loaded progress values back into agreement with each other. Repair collects the
 * changes in memory and later steps read through it, so they see earlier repairs; only finish()
 * writes to the store, logs and saves. The order matters: the scalars settle which gun is chosen,
 * the guns' levels and the grid cells are bounded next, and the upgrade cells come last because
 * they are compared with all of these.
 */
#include "hubs/store_repair.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>

#include "hubs/gun_ladder.h"
#include "hubs/player_pref_manager.h"
#include "platform/core/log.h"
#include "platform/store/store.h"

namespace {

constexpr int kGridCells = 11;           // "My Value 0" to "My Value 10"
constexpr int kDamageFireRateCell = 11;  // the upgrade cells
constexpr int kRangeCell = 12;

// The store's values as the repair goes, each key's first value kept for the log.
class Repair {
 public:
  Repair(engine::Store& store, engine::Log& log) : store_(store), log_(log) {}

  int get(const std::string& key, int defaultValue) const {
    const auto seen = changed_.find(key);
    return seen != changed_.end() ? seen->second.value : store_.getInt(key, defaultValue);
  }

  // Repairs the key into lowest..highest, to the nearer end or to the default; returns the value it holds now.
  // A value the file holds beyond 32 bits is repaired even where its clamped reading lies in the range.
  int clamp(const std::string& key, int defaultValue, int lowest, int highest, bool toDefault = false) {
    const int value = get(key, defaultValue);
    // Cash stored as 5000000000 reads as INT_MAX, inside its range, so only this test catches it.
    // Once the key has a change, the file's number no longer counts.
    const bool beyond = !changed_.contains(key) && store_.beyondRange(key);
    if (!beyond && value >= lowest && value <= highest) return value;
    const int repaired = toDefault ? defaultValue : std::clamp(value, lowest, highest);
    set(key, defaultValue, repaired, "outside " + std::to_string(lowest) + ".." + std::to_string(highest));
    return repaired;
  }

  // The store still holds the old number here, so the stored value is the file's on each call; a
  // second call for a key replaces only the new value and keeps the first reason.
  void set(const std::string& key, int defaultValue, int value, const std::string& why) {
    const std::int64_t stored = store_.beyondRange(key).value_or(store_.getInt(key, defaultValue));
    auto [entry, fresh] = changed_.try_emplace(key, Change{stored, value, why});
    if (!fresh) entry->second.value = value;
  }

  void finish() {
    bool wrote = false;
    for (const auto& [key, change] : changed_) {
      // A change that ended where it began is dropped, so callers may set a value without
      // comparing it first.
      if (change.value == change.stored) continue;
      store_.setInt(key, change.value);
      log_.error("progress store: \"" + key + "\" was " + std::to_string(change.stored) + ", " + change.why +
                 "; repaired to " + std::to_string(change.value));
      wrote = true;
    }
    if (wrote) store_.save();
  }

 private:
  struct Change {
    std::int64_t stored;  // as the file holds it
    int value;
    std::string why;  // of the first repair
  };
  engine::Store& store_;
  engine::Log& log_;
  std::map<std::string, Change> changed_;
};

struct KeyRange {
  const char* key;
  int defaultValue, lowest, highest;
  bool toDefault = false;  // a value outside is damage, not progress: back to the default
};

constexpr KeyRange kScalars[] = {
    {"Level", 1, 1, PlayerPrefManager::kHighestLevel, true},
    {"Cash", 100, 0, INT_MAX},
    {"Diamond", 10, 0, INT_MAX},
    {"Gift", 0, 0, INT_MAX},
    {"CurrentGiftTurns", 0, 0, INT_MAX},
    {"AddGun", 0, 0, INT_MAX},
    {"GunLevel", 0, 0, GunLadder::kTopRow},
    {"LastNewGun", 1, 1, GunLadder::kGuns},
    {"Tutorial", 0, 0, 1},
    {"MergeTutorial", 0, 0, 1},
    {"Sound", 1, 0, 1},
    {"Vibration", 1, 0, 1},
};

void repairScalars(Repair& repair, const StoreLimits& limits) {
  for (const KeyRange& range : kScalars)
    repair.clamp(range.key, range.defaultValue, range.lowest, range.highest, range.toDefault);
  // LastNewGun is already in range from the loop above; with 2 guns unlocked, a stored 4 becomes
  // 2.
  repair.clamp("CurrentGun", 1, 1, repair.get("LastNewGun", 1));  // only a gun unlocked
  const int rows = static_cast<int>(limits.giftTurns.size());
  // With an empty table the upper end is 0 and the loop below does not run. With rows ending at 5,
  // 12 and 20 purchases, 13 bought moves tier 0 to 1 and then to 2, the last row.
  int tier = repair.clamp("CurrentGift", 0, 0, std::max(rows - 1, 0));
  const int bought = repair.get("CurrentGiftTurns", 0);
  while (tier + 1 < rows && bought >= limits.giftTurns[static_cast<std::size_t>(tier)]) ++tier;
  repair.set("CurrentGift", 0, tier, "behind the " + std::to_string(bought) + " boxes bought");
}

void repairGuns(Repair& repair) {
  for (int gun = 1; gun <= GunLadder::kGuns; ++gun) {
    repair.clamp(PlayerPrefManager::gunDamageFireRateKey(gun), 0, 0, GunLadder::levelsOf(gun));
    const std::string rangeKey = PlayerPrefManager::gunRangeKey(gun);
    const BoxRange boxes = GunLadder::boxesOf(gun);
    // The range key holds a box level itself, 0 for none, so clamping to 0..top still lets through
    // levels below the gun's first box. If a gun takes 9 to 15, a stored 20 becomes 15 here and a
    // 4 becomes 0 below.
    const int range = repair.clamp(rangeKey, 0, 0, boxes.top);
    if (range >= 1 && range < boxes.first)
      repair.set(rangeKey, 0, 0, "below the boxes gun " + std::to_string(gun) + " takes");
  }
}

// The box a gun's stored level stands for on the cell `index`.
int boxOfGun(const Repair& repair, int gun, int index) {
  if (index == kRangeCell) return repair.get(PlayerPrefManager::gunRangeKey(gun), 0);
  return GunLadder::boxOfLevel(gun, repair.get(PlayerPrefManager::gunDamageFireRateKey(gun), 0));
}

void storeForGun(Repair& repair, int gun, int index, int box, const std::string& why) {
  if (index == kRangeCell) return repair.set(PlayerPrefManager::gunRangeKey(gun), 0, box, why);
  repair.set(PlayerPrefManager::gunDamageFireRateKey(gun), 0, GunLadder::levelOfBox(gun, box), why);
}

// Reading through the repair counts a box just moved here from the other upgrade cell, so two
// displaced boxes take two cells.
void moveToGrid(Repair& repair, int box, int gridCells) {
  for (int cell = 0; cell < std::min(gridCells, kGridCells); ++cell) {
    const std::string key = PlayerPrefManager::myValueKey(cell);
    if (repair.get(key, 0) != 0) continue;
    return repair.set(key, 0, box, "empty, and the box an upgrade cell could not keep went there");
  }
}

// The upgrade cell `index` shows the chosen gun's own box.
void repairUpgradeCell(Repair& repair, int index, int gridCells) {
  const int gun = repair.get("CurrentGun", 1);
  const std::string key = PlayerPrefManager::myValueKey(index);
  const int box = repair.get(key, 0);
  const int own = boxOfGun(repair, gun, index);
  if (box == own) return;
  const std::string gunName = "gun " + std::to_string(gun);
  // A box that another gun's level stands for is already kept by that gun; giving it to the chosen
  // gun or the grid as well would duplicate it.
  bool othersBox = false;
  for (int other = 1; other <= GunLadder::kGuns; ++other)
    othersBox |= other != gun && boxOfGun(repair, other, index) == box;
  if (box >= 1 && !othersBox && GunLadder::levelOfBox(gun, box) >= 1)
    return storeForGun(repair, gun, index, box, "not the box on the cell of " + gunName);
  // The empty cell wins over the gun's stored level, which drops to 0.
  if (box == 0) return storeForGun(repair, gun, index, 0, "but the cell of " + gunName + " is empty");
  if (!othersBox) moveToGrid(repair, box, gridCells);
  repair.set(key, 0, own, "not a box " + gunName + " holds");
}

}  // namespace

void repairStore(engine::Store& store, engine::Log& log, const StoreLimits& limits) {
  Repair repair(store, log);
  repairScalars(repair, limits);
  repairGuns(repair);
  // Grid cells are bounded before the upgrade cells are handled: a negative one becomes 0 here and
  // can then receive a displaced box.
  for (int cell = 0; cell < kGridCells; ++cell)
    repair.clamp(PlayerPrefManager::myValueKey(cell), 0, 0, limits.boxLevels);
  for (const int index : {kDamageFireRateCell, kRangeCell}) {
    repair.clamp(PlayerPrefManager::myValueKey(index), 0, 0, GunLadder::kTopRow);
    repairUpgradeCell(repair, index, limits.gridCells);
  }
  repair.finish();
}
