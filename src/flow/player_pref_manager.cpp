/*
 * Turns each named progress value into one integer read or write on the running World's store.
 * Level and the three balances pass through a range check that can write a correction; the other
 * values go straight through. Writes stay pending until Save is called.
 */
#include "flow/player_pref_manager.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "platform/core/world.h"
#include "platform/store/store.h"

// Looked up on every call, so a changed World or store is picked up at once. Without either, the
// program prints the reason and aborts, so callers never handle a missing store.
engine::Store& PlayerPrefManager::store() {
  engine::World* world = engine::World::current();
  if (!world || !world->findService<engine::Store>()) {
    std::fputs("PlayerPrefManager: no store; the program provides one with world.provide<engine::Store>()\n",
               stderr);
    std::abort();
  }
  return world->service<engine::Store>();
}

// Both bounds are inclusive. The repair is written back, so the next read finds a valid value and
// logs nothing. The default and the repaired value are separate: a missing key returns the default
// unwritten, while a damaged one becomes the repaired value.
int PlayerPrefManager::readRepaired(const char* key, int defaultValue, int lowest, int highest, int repaired) {
  const int value = store().getInt(key, defaultValue);
  if (value >= lowest && value <= highest) return value;
  store().setInt(key, repaired);
  // The World cannot be null here, because store() above would have aborted first.
  engine::World::current()->log().error("progress store: \"" + std::string(key) + "\" was " + std::to_string(value) +
                                        ", outside " + std::to_string(lowest) + ".." + std::to_string(highest) +
                                        "; repaired to " + std::to_string(repaired));
  return repaired;
}

// A stored 1000000 is returned as it is; 0 or 1000001 becomes 1.
int PlayerPrefManager::GetLevel() { return readRepaired(kLevel, 1, 1, kHighestLevel, 1); }
void PlayerPrefManager::SetLevel(int value) { store().setInt(kLevel, value); }
// A missing balance reads as 100, but a stored -5 is repaired to 0, so damage never grants the
// starting cash. INT_MAX as the upper bound means only negative values fail.
int PlayerPrefManager::GetCash() { return readRepaired(kCash, 100, 0, INT_MAX, 0); }
void PlayerPrefManager::SetCash(int value) { store().setInt(kCash, value); }
int PlayerPrefManager::GetDiamond() { return readRepaired(kDiamond, 10, 0, INT_MAX, 0); }
void PlayerPrefManager::SetDiamond(int value) { store().setInt(kDiamond, value); }
int PlayerPrefManager::GetGift() { return readRepaired(kGift, 0, 0, INT_MAX, 0); }
void PlayerPrefManager::SetGift(int value) { store().setInt(kGift, value); }
// From here on the getters return whatever is stored, without a range check.
int PlayerPrefManager::GetPowerUpLevel() { return store().getInt(kPowerUpLevel, 0); }
void PlayerPrefManager::SetPowerUpLevel(int value) { store().setInt(kPowerUpLevel, value); }
int PlayerPrefManager::GetCurrentGun() { return store().getInt(kCurrentGun, 1); }
void PlayerPrefManager::SetCurrentGun(int value) { store().setInt(kCurrentGun, value); }
int PlayerPrefManager::GetLastNewGun() { return store().getInt(kLastNewGun, 1); }
void PlayerPrefManager::SetLastNewGun(int value) { store().setInt(kLastNewGun, value); }
int PlayerPrefManager::GetCurrentGift() { return store().getInt(kCurrentGift, 0); }
void PlayerPrefManager::SetCurrentGift(int value) { store().setInt(kCurrentGift, value); }
int PlayerPrefManager::GetCurrentGiftTurns() { return store().getInt(kCurrentGiftTurns, 0); }
void PlayerPrefManager::SetCurrentGiftTurns(int value) { store().setInt(kCurrentGiftTurns, value); }
int PlayerPrefManager::GetAddGun() { return store().getInt(kAddGun, 0); }
void PlayerPrefManager::SetAddGun(int value) { store().setInt(kAddGun, value); }
int PlayerPrefManager::GetTutorial() { return store().getInt(kTutorial, 0); }
void PlayerPrefManager::SetTutorial(int value) { store().setInt(kTutorial, value); }
int PlayerPrefManager::GetSound() { return store().getInt(kSound, 1); }
void PlayerPrefManager::SetSound(int value) { store().setInt(kSound, value); }
int PlayerPrefManager::GetVibration() { return store().getInt(kVibration, 1); }
void PlayerPrefManager::SetVibration(int value) { store().setInt(kVibration, value); }

// These texts are the stored keys: changing one makes values already saved under the old text read
// as their default. Gun 2 uses "Gun 2 DF" and "Gun 2 R".
std::string PlayerPrefManager::MyValueKey(int cell) { return "My Value " + std::to_string(cell); }
std::string PlayerPrefManager::GunDamageFireRateKey(int gun) { return "Gun " + std::to_string(gun) + " DF"; }
std::string PlayerPrefManager::GunRangeKey(int gun) { return "Gun " + std::to_string(gun) + " R"; }

int PlayerPrefManager::GetMyValue(int cell) { return store().getInt(MyValueKey(cell), 0); }
void PlayerPrefManager::SetMyValue(int cell, int value) { store().setInt(MyValueKey(cell), value); }
int PlayerPrefManager::GetGunDamageFireRate(int gun) { return store().getInt(GunDamageFireRateKey(gun), 0); }
void PlayerPrefManager::SetGunDamageFireRate(int gun, int value) {
  store().setInt(GunDamageFireRateKey(gun), value);
}
int PlayerPrefManager::GetGunRange(int gun) { return store().getInt(GunRangeKey(gun), 0); }
void PlayerPrefManager::SetGunRange(int gun, int value) { store().setInt(GunRangeKey(gun), value); }

bool PlayerPrefManager::Save() { return store().save(); }
