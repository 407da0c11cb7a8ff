#include "scenes/layout_prefab.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "hubs/level.h"
#include "scenes/prefabs/layout_signature.h"
#include "scenes/prefabs/level_kinds.h"
#include "scenes/prefabs/scenery.h"
#include "scenes/prefabs/track_setting.h"
#include "scenes/prefabs/track_shapes.h"
#include "track/build_on_start.h"

namespace {

engine::GameObject& marker(engine::World& world, engine::GameObject& root, const char* name, engine::Vec3 position) {
  engine::GameObject& point = world.create(name, &root);
  point.setLocalPosition(position);
  return point;
}

constexpr float kRoadWidth = 3.4f;     // a pair of gates side by side, and the rig within ±0.85
constexpr float kRoadMargin = 6.0f;    // road before the spawn point and past the track end
constexpr float kGroundReach = 18.0f;  // the setting's own ground, each side of the road's centre

// The road the rig runs on: a slab along z from before the spawn point to past
// the track end, with a rounded kerb on each edge. Only looks; it has no collider.
void buildRoad(engine::World& world, engine::GameObject& root, engine::Vec3 from, engine::Vec3 to,
               const TrackSetting& setting) {
  const float start = std::min(from.z, to.z) - kRoadMargin;
  const float length = std::abs(to.z - from.z) + 2.0f * kRoadMargin;
  engine::GameObject& road = world.create("Road", &root);
  road.setLocalPosition({0.0f, 0.0f, start + length / 2.0f});
  makeShape(world, road, "Surface", engine::Mesh::Cube, {0.0f, -0.05f, 0.0f}, {kRoadWidth, 0.1f, length}, setting.road);
  // A setting of its own ground lays it under the props, just above the world's grass.
  if (setting.ground)
    makeShape(world, road, "Ground", engine::Mesh::Cube, {0.0f, -0.0125f, 0.0f},
              {2.0f * kGroundReach, 0.005f, length + 60.0f}, setting.earth);
  for (const float side : {-1.0f, 1.0f}) {
    engine::GameObject& kerb =
        makeShape(world, road, side < 0 ? "LeftKerb" : "RightKerb", engine::Mesh::Cylinder,
                  {side * kRoadWidth / 2.0f, 0.0f, 0.0f}, {0.2f, length / 2.0f, 0.2f}, setting.kerb);
    kerb.setLocalEulerAngles({90.0f, 0.0f, 0.0f});
  }
}

// Where the track's own objects stand, side paths along their length, so no prop covers them.
std::vector<Clearing> clearingsOf(const LevelLayout& layout) {
  std::vector<Clearing> clearings;
  for (const PlacedObject& placed : layout.objects) {
    const float length = placed.kind == "SidePath" ? placed.values.number("length") : 0.0f;
    clearings.push_back({placed.position, {placed.kind == "SidePath" ? 1.5f : 1.0f, 1.0f + length / 2.0f}});
  }
  return clearings;
}

void addScenery(engine::GameObject& root, const LevelLayout& layout, const SceneryLook& look) {
  const float from = std::min(layout.spawnPosition.z, layout.lastPoint.z) - kRoadMargin;
  const float to = std::max(layout.spawnPosition.z, layout.lastPoint.z) + 30.0f;
  root.addComponent<BuildOnStart>().build = [from, to, clearings = clearingsOf(layout), seed = scenerySeed(layout.file),
                                             look](engine::GameObject& placed) {
    buildScenery(placed.world(), placed, from, to, kRoadWidth, clearings, seed, look);
  };
}

}  // namespace

engine::GameObject& buildLayoutTemplate(engine::World& world, const LevelLayout& layout, int levelNumber) {
  const TrackSetting& setting = trackSettingOf(levelNumber);
  engine::GameObject& root = world.createTemplate(std::filesystem::path(layout.file).stem().string());
  Level& level = root.addComponent<Level>();
  level.spawnPosition = &marker(world, root, "SpawnPosition", layout.spawnPosition);
  level.lastPoint = &marker(world, root, "LastPoint", layout.lastPoint);
  buildRoad(world, root, layout.spawnPosition, layout.lastPoint, setting);
  addScenery(root, layout, setting.props);
  level.currentLevelCashReward = layout.currentLevelCashReward;
  level.currentLevelDiamondReward = layout.currentLevelDiamondReward;
  level.currentLevelGiftReward = layout.currentLevelGiftReward;
  level.signature = layoutSignature(layout);
  for (const PlacedObject& placed : layout.objects) findLevelKind(placed.kind)->build(world, root, placed);
  return root;
}
