#pragma once
// The gun holder: the four guns in gun order, built from primitives, with the
// model of the selected gun shown (SetCurrentGun) and the models dressed in
// their material sets (MaterialChanger).
//   GunHolder                    SetCurrentGun, MaterialChanger
//     Gun 1 … Gun 4              UpgradeGun (gunIndex = gun number, maxValue 8 for gun 1, else 15)
//       <model>                  "Disert Egal 50 CAL", "Glock G22", "S & W 357", "S & W 500"
//         mainBody, RELODER / Chamber, MAG, PART … PART5   the named parts
//         upgrade 1 … upgrade 8  the upgrade parts, UpgradeGun::gameObjects in order
// A gun is about one unit long, its barrel along +z; scale the holder to place it.

#include <vector>

#include "menu/upgrade_gun.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

struct GunHolder {
  engine::GameObject& root;       // carries SetCurrentGun and MaterialChanger
  std::vector<UpgradeGun*> guns;  // gun number g is element g − 1
};

inline constexpr int kGunCount = 4;
inline constexpr int kUpgradeParts = 8;

GunHolder buildGunHolder(engine::World& world, engine::GameObject* parent);
