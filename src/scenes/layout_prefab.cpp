#include "scenes/layout_prefab.h"

#include <filesystem>

#include "flow/level.h"
#include "scenes/level_kinds.h"

namespace {

engine::GameObject& marker(engine::World& world, engine::GameObject& root, const char* name,
                           engine::Vec3 position) {
  engine::GameObject& point = world.create(name, &root);
  point.setLocalPosition(position);
  return point;
}

}  // namespace

engine::GameObject& buildLayoutTemplate(engine::World& world, const LevelLayout& layout) {
  engine::GameObject& root = world.createTemplate(std::filesystem::path(layout.file).stem().string());
  Level& level = root.addComponent<Level>();
  level.SpwanPosition = &marker(world, root, "SpwanPosition", layout.SpwanPosition);
  level.LastPoint = &marker(world, root, "LastPoint", layout.LastPoint);
  level.Current_Level_CashReward = layout.Current_Level_CashReward;
  level.Current_Level_DiamondReward = layout.Current_Level_DiamondReward;
  level.Current_Level_GiftReward = layout.Current_Level_GiftReward;
  for (const PlacedObject& placed : layout.objects) findLevelKind(placed.kind)->build(world, root, placed);
  return root;
}
