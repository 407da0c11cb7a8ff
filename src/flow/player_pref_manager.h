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
//  - No setter saves: callers call Save() after the writes that must reach the disk.
//  - Other values are stored unchanged: the callers enforce their bounds.

#include <string>

namespace engine {
class Store;
}

class PlayerPrefManager {
 public:
  PlayerPrefManager() = delete;

  static int GetLevel();             // 1-based level to play next (default 1)
  static void SetLevel(int value);
  static int GetCash();              // cash balance (default 100)
  static void SetCash(int value);
  static int GetDiamond();           // diamond balance (default 10)
  static void SetDiamond(int value);
  static int GetGift();              // gift boxes in stock (default 0)
  static void SetGift(int value);
  static int GetPowerUpLevel();      // gun stat table row, stored as "GunLevel" (default 0)
  static void SetPowerUpLevel(int value);
  static int GetCurrentGun();        // 1-based selected gun (default 1)
  static void SetCurrentGun(int value);
  static int GetLastNewGun();        // guns unlocked so far (default 1)
  static void SetLastNewGun(int value);
  static int GetCurrentGift();       // gift-box tier (default 0)
  static void SetCurrentGift(int value);
  static int GetCurrentGiftTurns();  // boxes bought with cash (default 0)
  static void SetCurrentGiftTurns(int value);
  static int GetAddGun();            // bullets absorbed by add-gun gates this run (default 0)
  static void SetAddGun(int value);
  static int GetTutorial();          // 1 once the merge tutorial is done (default 0)
  static void SetTutorial(int value);
  static int GetSound();             // 1 on, 0 off (default 1)
  static void SetSound(int value);
  static int GetVibration();         // 1 on, 0 off (default 1)
  static void SetVibration(int value);

  // Keys built from an index, written in plain decimal ("My Value 11", "Gun 2 R").
  static std::string MyValueKey(int cell);            // a merge-grid cell
  static std::string GunDamageFireRateKey(int gun);   // a gun's damage/fire-rate level
  static std::string GunRangeKey(int gun);            // a gun's range level

  static int GetMyValue(int cell);                    // box level on the cell, 0 = empty
  static void SetMyValue(int cell, int value);
  static int GetGunDamageFireRate(int gun);           // default 0
  static void SetGunDamageFireRate(int gun, int value);
  static int GetGunRange(int gun);                    // default 0
  static void SetGunRange(int gun, int value);

  static bool Save();  // the store's save: every pending change, not only the last key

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
  static constexpr const char* kSound = "Sound";
  static constexpr const char* kVibration = "Vibration";

  static engine::Store& store();  // the running World's store
  // The stored value, or `repaired` (written back, one error line) when it lies outside lowest..highest.
  static int readRepaired(const char* key, int defaultValue, int lowest, int highest, int repaired);
};
