/*
 * Maps the kind names used in layout files to their check and build functions. The table is filled
 * from the factory functions of the kinds' own headers and is reached through kinds(), on which
 * both the lookup and the name lists rest, so a new row shows up in all of them.
 */
#include "scenes/prefabs/level_kinds.h"

#include <map>

#include "scenes/prefabs/finish_point_kind.h"
#include "scenes/prefabs/gate_kinds.h"
#include "scenes/prefabs/gun_table.h"
#include "scenes/prefabs/pickup_kinds.h"
#include "scenes/prefabs/speed_zone_kind.h"
#include "scenes/prefabs/target_kinds.h"
#include "scenes/prefabs/track_trigger_kinds.h"

namespace {

const std::map<std::string, LevelKind, std::less<>>& kinds() {
  // Built on the first call and unchanged afterwards, so the pointers findLevelKind returns stay
  // valid. std::less<> lets find take a string_view without making a std::string.
  static const std::map<std::string, LevelKind, std::less<>> table = {
      {"FinishPoint", finishPointKind()},
      {"GunTable", gunTableKind()},
      {"ChangePlayerSpeed", speedZoneKind()},
      {"Gate", gateKind()},
      {"GateSpawner", gateSpawnerKind()},
      {"BulletGateSpawner", bulletGateSpawnerKind()},
      {"BonusGate", bonusGateKind()},
      {"AddGunGate", addGunGateKind()},
      {"Wall", wallKind()},
      {"Gift", giftKind()},
      {"TNT", tntKind()},
      {"Tower", towerKind()},
      {"Zombie", zombieKind()},
      {"Bambo", bambooKind()},
      {"Tree", treeKind()},
      {"Cash", cashKind()},
      {"Diamond", diamondKind()},
      {"FinalTrigger", finalTriggerKind()},
      {"TowerCamera", towerCameraKind()},
      {"SidePath", sidePathKind()},
  };
  return table;
}

}  // namespace

const LevelKind* findLevelKind(std::string_view name) {
  auto it = kinds().find(name);
  return it == kinds().end() ? nullptr : &it->second;
}

std::string levelKindNames() {
  std::string names;
  for (const std::string& name : levelKinds()) names += (names.empty() ? "" : ", ") + name;
  return names;
}

std::vector<std::string> levelKinds() {
  std::vector<std::string> names;
  // The map iterates in key order, which is what sorts the names.
  for (const auto& [name, kind] : kinds()) names.push_back(name);
  return names;
}
