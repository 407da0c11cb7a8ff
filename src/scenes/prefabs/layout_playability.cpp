#include "scenes/prefabs/layout_playability.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The rig runs 10 units a second and a level may take 300 s: 2,000 units leave
// room for the gun tables, towers and speed zones on the way.
constexpr float kLongestTrack = 2000.0f;
// How far from the road (sideways, up and down, before the spawn point and past
// the track's end) an object may stand and still be met.
constexpr float kReach = 30.0f;
// The spawn point lies within this distance of the layout's root.
constexpr float kFarthestSpawn = 1000.0f;

const char* const kFinishingKinds[] = {"FinishPoint", "FinalTrigger", "Tower"};

std::string units(float value) { return std::to_string(static_cast<int>(value)); }

void checkTrack(const engine::ContentNode& file, const LevelLayout& layout) {
  const engine::Vec3 spawn = layout.spawnPosition;
  if (std::abs(spawn.x) > kReach || std::abs(spawn.y) > kReach || std::abs(spawn.z) > kFarthestSpawn)
    file.field("SpawnPosition")
        .fail("expected x and y within " + units(kReach) + " of the road and z within " + units(kFarthestSpawn) +
              " of the layout's start");
  const engine::ContentNode last = file.field("LastPoint");
  if (!(layout.lastPoint.z > spawn.z)) last.fail("lies behind the spawn point (its z is not past SpawnPosition's)");
  if (layout.lastPoint.z - spawn.z > kLongestTrack)
    last.fail("expected the track to end within " + units(kLongestTrack) + " units of the spawn point");
  if (std::abs(layout.lastPoint.x) > kReach || std::abs(layout.lastPoint.y) > kReach)
    last.fail("expected x and y within " + units(kReach) + " of the road");
}

void checkRewards(const engine::ContentNode& file) {
  for (const char* reward : {"Current_Level_CashReward", "Current_Level_DiamondReward", "Current_Level_GiftReward"})
    if (file.integer(reward) < 0) file.field(reward).fail("expected a reward of at least 0");
}

bool inReach(engine::Vec3 at, const LevelLayout& layout) {
  return std::abs(at.x) <= kReach && std::abs(at.y) <= kReach && at.z >= layout.spawnPosition.z - kReach &&
         at.z <= layout.lastPoint.z + kReach;
}

void checkObjects(const engine::ContentNode& file, const LevelLayout& layout) {
  const engine::ContentNode objects = file.field("objects");
  if (layout.objects.empty()) objects.fail("expected at least one object, and one of them finishing the level");
  for (std::size_t i = 0; i < layout.objects.size(); ++i)
    if (!inReach(layout.objects[i].position, layout))
      objects.at(i)
          .field("position")
          .fail("beyond the track's reach: expected x and y within " + units(kReach) + " of the road and z from " +
                units(kReach) + " before the spawn point to " + units(kReach) + " past LastPoint");
  const bool finishes = std::any_of(layout.objects.begin(), layout.objects.end(), [](const PlacedObject& o) {
    return std::find(std::begin(kFinishingKinds), std::end(kFinishingKinds), o.kind) != std::end(kFinishingKinds);
  });
  if (!finishes) objects.fail("nothing finishes the level: expected a FinishPoint, FinalTrigger or Tower");
}

}  // namespace

void checkPlayable(const engine::ContentNode& file, const LevelLayout& layout) {
  checkTrack(file, layout);
  checkRewards(file);
  checkObjects(file, layout);
}
