/*
 * Looks up a layout kind by name and lists the known names for error messages.
 */
#include "scenes/level_kinds.h"

#include <map>

#include "scenes/prefabs/finish_point_kind.h"
#include "scenes/prefabs/gun_table.h"

namespace {

const std::map<std::string, LevelKind, std::less<>>& kinds() {
  // Built on the first call and then kept, so the pointers from findLevelKind stay valid
  // afterwards.
  static const std::map<std::string, LevelKind, std::less<>> table = {
      {"FinishPoint", finishPointKind()},
      {"GunTable", gunTableKind()},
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
  for (const auto& [name, kind] : kinds()) names += (names.empty() ? "" : ", ") + name;
  return names;
}
