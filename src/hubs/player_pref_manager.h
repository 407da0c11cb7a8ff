#pragma once
// The progress store's facade: one getter/setter pair per stored value, and the
// keys built from an index for the merge grid and the gun upgrades.
//
// Rules
//  - Every call goes to the World's store service (engine::Store); nothing is cached.
//  - A key never written reads as its default; reading never writes, except a repair:
//  - A stored Level outside 1..kHighestLevel or a negative Cash, Diamond or Gift is
//    damage, not progress: the getter writes the repaired value (Level 1, a balance 0)
//    back as a pending change and logs one error line naming the key.
//  - No setter saves: callers call save() after the writes that must reach the disk.
//  - Other values are stored unchanged: the callers enforce their bounds.

#include <string>

namespace engine {
class Store;
}

class PlayerPrefManager {
 public:
  PlayerPrefManager() = delete;

  static int getLevel();  // 1-based level to play next (default 1)
  static void setLevel(int value);
  static int getCash();  // cash balance (default 100)
  static void setCash(int value);
  static int getDiamond();  // diamond balance (default 10)
  static void setDiamond(int value);
  static int getGift();  // gift boxes in stock (default 0)
  static void setGift(int value);
  static int getPowerUpLevel();  // gun stat table row, stored as "GunLevel" (default 0)
  static void setPowerUpLevel(int value);
  static int getCurrentGun();  // 1-based selected gun (default 1)
  static void setCurrentGun(int value);
  static int getLastNewGun();  // guns unlocked so far (default 1)
  static void setLastNewGun(int value);
  static int getCurrentGift();  // gift-box tier (default 0)
  static void setCurrentGift(int value);
  static int getCurrentGiftTurns();  // boxes bought with cash (default 0)
  static void setCurrentGiftTurns(int value);
  static int getAddGun();  // bullets absorbed by add-gun gates this run (default 0)
  static void setAddGun(int value);
  static int getTutorial();  // 1 once the merge tutorial is done (default 0)
  static void setTutorial(int value);
  static int getMergeTutorial();  // 1 once the first merge is done and its hint is gone (default 0)
  static void setMergeTutorial(int value);
  static int getSound();  // 1 on, 0 off (default 1)
  static void setSound(int value);
  static int getVibration();  // 1 on, 0 off (default 1)
  static void setVibration(int value);

  // Keys built from an index, written in plain decimal ("My Value 11", "Gun 2 R").
  static std::string myValueKey(int cell);           // a merge-grid cell
  static std::string gunDamageFireRateKey(int gun);  // a gun's damage/fire-rate level
  static std::string gunRangeKey(int gun);           // a gun's range level

  static int getMyValue(int cell);  // box level on the cell, 0 = empty
  static void setMyValue(int cell, int value);
  static int getGunDamageFireRate(int gun);  // default 0
  static void setGunDamageFireRate(int gun, int value);
  static int getGunRange(int gun);  // default 0
  static void setGunRange(int gun, int value);

  static bool save();  // the store's save: every pending change, not only the last key

  // No player reaches it (a level takes a quarter of a minute); above it the number
  // is damage, and a Level stuck at the 32-bit limit would never advance.
  static constexpr int kHighestLevel = 1'000'000;

 private:
  static constexpr const char* kLevel = "Level";
  static constexpr const char* kCash = "Cash";
  static constexpr const char* kDiamond = "Diamond";
  static constexpr const char* kGift = "Gift";
  static constexpr const char* kPowerUpLevel = "GunLevel";
  static constexpr const char* kCurrentGun = "CurrentGun";
  static constexpr const char* kLastNewGun = "LastNewGun";
  static constexpr const char* kCurrentGift = "CurrentGift";
  static constexpr const char* kCurrentGiftTurns = "CurrentGiftTurns";
  static constexpr const char* kAddGun = "AddGun";
  static constexpr const char* kTutorial = "Tutorial";
  static constexpr const char* kMergeTutorial = "MergeTutorial";
  static constexpr const char* kSound = "Sound";
  static constexpr const char* kVibration = "Vibration";

  static engine::Store& store();  // the running World's store
  // The stored value, or `repaired` (written back, one error line) when it lies outside lowest..highest.
  static int readRepaired(const char* key, int defaultValue, int lowest, int highest, int repaired);
};
