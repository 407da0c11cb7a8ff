/*
 * Converts between a gun with its stored level and a row of the stat table, using one table of box
 * ranges. storeRow writes a row as gun and level, and shootingRow reads it back.
 */
#include "hubs/gun_ladder.h"

#include <algorithm>

#include "hubs/player_pref_manager.h"

namespace {

constexpr int kDamageFireRateCell = 11;  // "My Value 11": the box the chosen gun holds

// Neighbouring ranges share their boundary box, so box 8 is level 8 of gun 1 and level 1 of gun 2.
constexpr BoxRange kRanges[GunLadder::kGuns] = {{1, 8}, {8, 15}, {15, 27}, {27, GunLadder::kTopRow}};

}  // namespace

bool GunLadder::isGun(int gun) { return gun >= 1 && gun <= kGuns; }

BoxRange GunLadder::boxesOf(int gun) { return isGun(gun) ? kRanges[gun - 1] : BoxRange{}; }

int GunLadder::levelsOf(int gun) {
  const BoxRange range = boxesOf(gun);
  return isGun(gun) ? range.top - range.first + 1 : 0;
}

int GunLadder::levelOfBox(int gun, int box) {
  const BoxRange range = boxesOf(gun);
  return isGun(gun) && box >= range.first && box <= range.top ? box - range.first + 1 : 0;
}

int GunLadder::boxOfLevel(int gun, int level) {
  if (!isGun(gun) || level < 1) return 0;
  // Levels past the gun's last are cut to its top: gun 2 at level 20 gives 8 + 8 - 1 = 15.
  return boxesOf(gun).first + std::min(level, levelsOf(gun)) - 1;
}

int GunLadder::rowOf(int gun, int level) {
  if (!isGun(gun)) return 0;
  if (level >= 1) return boxOfLevel(gun, level);
  return gun == 1 ? 0 : boxesOf(gun).first;
}

int GunLadder::unlockRow(int gunsUnlocked) { return boxesOf(std::clamp(gunsUnlocked, 1, kGuns)).top; }

bool GunLadder::unlocksNext(int gunsUnlocked, int row) {
  return gunsUnlocked >= 1 && gunsUnlocked < kGuns && row >= unlockRow(gunsUnlocked);
}

int GunLadder::gunOfBox(int box) {
  // A shared box goes to the lower gun: 8 gives gun 1, 9 gives gun 2.
  int gun = 1;
  while (gun < kGuns && box > kRanges[gun - 1].top) ++gun;
  return gun;
}

int GunLadder::shootingRow() {
  const int gun = PlayerPrefManager::getCurrentGun();
  return rowOf(gun, PlayerPrefManager::getGunDamageFireRate(gun));
}

void GunLadder::storeRow(int row) {
  const int box = std::clamp(row, 0, kTopRow);
  const int gun = gunOfBox(box);
  // The maximum keeps later guns unlocked when a lower row is stored.
  PlayerPrefManager::setLastNewGun(std::max(PlayerPrefManager::getLastNewGun(), gun));
  PlayerPrefManager::setCurrentGun(gun);
  // Row 20 is stored as gun 3, level 6; row 0 as gun 1, level 0.
  PlayerPrefManager::setGunDamageFireRate(gun, levelOfBox(gun, box));
  PlayerPrefManager::setMyValue(kDamageFireRateCell, box);
  PlayerPrefManager::setPowerUpLevel(box);
}
