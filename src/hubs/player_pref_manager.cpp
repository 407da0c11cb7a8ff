/*
 * Reads and writes the player's progress through the running World's store. Level, Cash, Diamond
 * and Gift pass through readRepaired, which replaces a damaged number on the first read; the other
 * getters hand back what the store gives them. Setters neither check nor save, so the caller keeps
 * the bounds and calls save() once its group of writes is complete.
 */
#include "hubs/player_pref_manager.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/core/world.h"
#include "platform/store/store.h"

// Stops the program when there is no World or it has no store, so callers use the returned
// reference without a check.
engine::Store& PlayerPrefManager::store() {
  engine::World* world = engine::World::current();
  if (!world || !world->findService<engine::Store>()) {
    std::fputs("PlayerPrefManager: no store; the program provides one with world.provide<engine::Store>()\n", stderr);
    std::abort();
  }
  return world->service<engine::Store>();
}

// The default must lie inside lowest..highest, or a key never written would be repaired and logged
// on its first read. A stored Level of 0 is written back as 1 and returned as 1; the next read
// then finds it in range.
int PlayerPrefManager::readRepaired(const char* key, int defaultValue, int lowest, int highest, int repaired) {
  const int value = store().getInt(key, defaultValue);
  if (value >= lowest && value <= highest) return value;
  // Taken before the write below replaces it, so the log names the number the file held, even one
  // too wide for an int.
  const std::int64_t stored = store().beyondRange(key).value_or(value);
  store().setInt(key, repaired);
  // store() has already aborted if there is no World, so current() needs no test here.
  engine::World::current()->log().error("progress store: \"" + std::string(key) + "\" was " + std::to_string(stored) +
                                        ", outside " + std::to_string(lowest) + ".." + std::to_string(highest) +
                                        "; repaired to " + std::to_string(repaired));
  return repaired;
}

int PlayerPrefManager::getLevel() { return readRepaired(kLevel, 1, 1, kHighestLevel, 1); }
void PlayerPrefManager::setLevel(int value) { store().setInt(kLevel, value); }
// A missing balance reads as 100, but a damaged one such as -50 becomes 0, so damage does not earn
// the starting cash.
int PlayerPrefManager::getCash() { return readRepaired(kCash, 100, 0, INT_MAX, 0); }
void PlayerPrefManager::setCash(int value) { store().setInt(kCash, value); }
int PlayerPrefManager::getDiamond() { return readRepaired(kDiamond, 10, 0, INT_MAX, 0); }
void PlayerPrefManager::setDiamond(int value) { store().setInt(kDiamond, value); }
int PlayerPrefManager::getGift() { return readRepaired(kGift, 0, 0, INT_MAX, 0); }
void PlayerPrefManager::setGift(int value) { store().setInt(kGift, value); }
int PlayerPrefManager::getPowerUpLevel() { return store().getInt(kPowerUpLevel, 0); }
void PlayerPrefManager::setPowerUpLevel(int value) { store().setInt(kPowerUpLevel, value); }
int PlayerPrefManager::getCurrentGun() { return store().getInt(kCurrentGun, 1); }
void PlayerPrefManager::setCurrentGun(int value) { store().setInt(kCurrentGun, value); }
int PlayerPrefManager::getLastNewGun() { return store().getInt(kLastNewGun, 1); }
void PlayerPrefManager::setLastNewGun(int value) { store().setInt(kLastNewGun, value); }
int PlayerPrefManager::getCurrentGift() { return store().getInt(kCurrentGift, 0); }
void PlayerPrefManager::setCurrentGift(int value) { store().setInt(kCurrentGift, value); }
int PlayerPrefManager::getCurrentGiftTurns() { return store().getInt(kCurrentGiftTurns, 0); }
void PlayerPrefManager::setCurrentGiftTurns(int value) { store().setInt(kCurrentGiftTurns, value); }
int PlayerPrefManager::getAddGun() { return store().getInt(kAddGun, 0); }
void PlayerPrefManager::setAddGun(int value) { store().setInt(kAddGun, value); }
int PlayerPrefManager::getTutorial() { return store().getInt(kTutorial, 0); }
void PlayerPrefManager::setTutorial(int value) { store().setInt(kTutorial, value); }
int PlayerPrefManager::getMergeTutorial() { return store().getInt(kMergeTutorial, 0); }
void PlayerPrefManager::setMergeTutorial(int value) { store().setInt(kMergeTutorial, value); }
int PlayerPrefManager::getSound() { return store().getInt(kSound, 1); }
void PlayerPrefManager::setSound(int value) { store().setInt(kSound, value); }
int PlayerPrefManager::getVibration() { return store().getInt(kVibration, 1); }
void PlayerPrefManager::setVibration(int value) { store().setInt(kVibration, value); }

// These texts are the saved keys: change one and values already stored under the old text read as
// their defaults.
std::string PlayerPrefManager::myValueKey(int cell) { return "My Value " + std::to_string(cell); }
std::string PlayerPrefManager::gunDamageFireRateKey(int gun) { return "Gun " + std::to_string(gun) + " DF"; }
std::string PlayerPrefManager::gunRangeKey(int gun) { return "Gun " + std::to_string(gun) + " R"; }

// 0 stands both for an empty cell and for one never written.
int PlayerPrefManager::getMyValue(int cell) { return store().getInt(myValueKey(cell), 0); }
void PlayerPrefManager::setMyValue(int cell, int value) { store().setInt(myValueKey(cell), value); }
int PlayerPrefManager::getGunDamageFireRate(int gun) { return store().getInt(gunDamageFireRateKey(gun), 0); }
void PlayerPrefManager::setGunDamageFireRate(int gun, int value) { store().setInt(gunDamageFireRateKey(gun), value); }
int PlayerPrefManager::getGunRange(int gun) { return store().getInt(gunRangeKey(gun), 0); }
void PlayerPrefManager::setGunRange(int gun, int value) { store().setInt(gunRangeKey(gun), value); }

bool PlayerPrefManager::save() { return store().save(); }
