#pragma once
// One gun's two upgrade levels, damage/fire-rate and range, kept in the store
// under "Gun <GunIndex> DF" and "Gun <GunIndex> R", and shown on the gun model
// as the number of visible upgrade parts.
//
// Rules
//  - The levels live in the store; the gun re-reads them every time it is enabled
//    and writes them back (subject to the cap) when it is disabled.
//  - The write cap looks at the level already stored: once a stored level is
//    above maxValue, no later write changes it.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class UpgradeGun final : public engine::Behaviour<UpgradeGun> {
 public:
  std::vector<engine::Ref<engine::GameObject>> gameObjects;  // upgrade parts, in the order they appear
  int gunDamageFireRate = 0;                                 // last damage/fire-rate level read from the store
  int gunRange = 0;                                          // last range level read from the store
  int gunIndex = 1;                                          // the gun's number in its store keys
  int maxValue = 8;                                          // write cap, compared with the stored level

  int getGunDamageFireRate();              // reads the stored damage/fire-rate level into gunDamageFireRate
  int getGunRange();                       // reads the stored range level into gunRange
  void setGunDamageFireRate(int myValue);  // stores and saves it, unless the stored level is above the cap
  void setGunRange(int myValue);           // the same for the range level
  void upgrade(int totalObjectUpgrade);    // part i is shown exactly when i < Total_Obj_Upgrade
  void setCurrentGun(int number);          // selects gun Number (1-based) as CurrentGun, shows it at once
                                           // and saves; a gun button's action

  void onEnable() override;
  void onDisable() override;
  void visitRefs(engine::RefVisitor& visit) override;
};
