// A gameplay frame with the real track objects under fire: the rig's four guns
// send 300 piercing bullets through a strip of stat gates, walls and bonus gates
// whose counters never run out, so every frame counts hits, rewrites labels and
// starts hit pulses.

#include <benchmark/benchmark.h>

#include <string>

#include "gameplay_world.h"
#include "platform/content/content_node.h"
#include "platform/core/world.h"
#include "rig/shooting_mechanic.h"
#include "scenes/gameplay_scene.h"
#include "scenes/layout_prefab.h"
#include "scenes/prefabs/level_layout.h"
#include "scenes/scene_holders.h"
#include "steady_frames.h"

namespace {

using namespace engine;

constexpr int kRows = 50;  // each row: a stat gate, a wall and a bonus gate
constexpr float kRowSpacing = 5.0f;
constexpr float kFireRate = 15.0f;  // 4 points × 15 volleys × 5 s of life = 300 in flight
constexpr float kRange = 25.0f;
constexpr float kFrame = 1.0f / 60.0f;

// Rows across the three lanes the four guns cover; counts so large they never break.
std::string strip() {
  std::string objects;
  for (int row = 0; row < kRows; ++row) {
    const std::string z = std::to_string(10.0f + kRowSpacing * static_cast<float>(row));
    objects += std::string(row ? "," : "") + R"({"kind": "Gate", "position": [-0.6, 0, )" + z +
               R"(], "Gate_Type": "Damage", "Total_Count": 5, "Multiplier": 1},)" +
               R"({"kind": "Wall", "position": [0, 0, )" + z + R"(], "Total_Count": 1e9},)" +
               R"({"kind": "BonusGate", "position": [0.6, 0, )" + z +
               R"(], "Bonus_Type": "Cash", "Total_Count": 0, "Multiplier": 0})";
  }
  return R"({"SpawnPosition": [0, 0, 0], "LastPoint": [0, 0, 400], "Current_Level_CashReward": 1,
             "Current_Level_DiamondReward": 0, "Current_Level_GiftReward": 0, "objects": [)" +
         objects + "]}";
}

void buildScene(World& world, const GunStats& table, const LevelLayout& layout) {
  buildShootingRig(world, buildRegistry(world), table);
  world.instantiate(buildLayoutTemplate(world, layout));
}

void BM_TrackObjectsUnderFire(benchmark::State& state) {
  bench::GameplayWorld game;
  World& world = game.world;
  GunStats table;
  table.rows.push_back({GunLevel::Level1, kFireRate, kRange, 1.0f});
  const LevelLayout layout = readLevelLayout(ContentNode::parse(strip(), "bench strip"));

  world.registerScene(2, [&](World& w) { buildScene(w, table, layout); });
  world.loadSceneNow(2);
  world.advance(0.6f, kFrame);
  bench::startFiring(*ShootingMechanic::instance, kFireRate, kRange, true);
  world.advance(12.0f, kFrame);  // pools and tween records have grown to the steady state

  bench::measureFrames(state, world, kFrame);
  state.counters["bullets_in_flight"] = bench::bulletsInFlight();
}
BENCHMARK(BM_TrackObjectsUnderFire)->Unit(benchmark::kMicrosecond);

}  // namespace
