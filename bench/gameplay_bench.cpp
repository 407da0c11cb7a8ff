// One steady-state gameplay frame: the real rig fires four guns from its shooting
// mechanic, 300 bullets of the real pool are in flight along a 400-unit track
// holding 150 trigger gates, and tweens, physics, input and haptics all run.

#include <benchmark/benchmark.h>

#include "gameplay_world.h"
#include "hubs/reference_manager.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "rig/bullet.h"
#include "rig/bullet_pooler.h"
#include "rig/player_controller.h"
#include "rig/shooting_mechanic.h"
#include "scenes/gameplay_scene.h"
#include "scenes/scene_holders.h"
#include "steady_frames.h"

namespace {

using namespace engine;

constexpr int kGates = 150;
constexpr float kTrack = 400.0f;
constexpr float kFireRate = 15.0f;  // 4 points × 15 volleys × 5 s of life = 300 in flight
constexpr float kRange = 25.0f;     // 5 s of life, 250 units of flight
constexpr float kFrame = 1.0f / 60.0f;

// Counts the bullets that enter its gate without consuming them, as under piercing.
struct GateCounter : Behaviour<GateCounter> {
  int hits = 0;
  void onTriggerEnter(Collider& other) override {
    if (other.gameObject().getComponent<Bullet>()) ++hits;
  }
};

void buildScene(World& world, const GunStats& table) {
  buildShootingRig(world, buildRegistry(world), table);
  for (int i = 0; i < kGates; ++i) {
    GameObject& gate = world.create("Gate");
    gate.setPosition(Vec3(static_cast<float>(i % 3 - 1) * 0.6f, 0, kTrack * (static_cast<float>(i) + 0.5f) / kGates));
    auto& box = gate.addComponent<BoxCollider>();
    box.size = Vec3(0.8f, 3, 0.2f);
    box.isTrigger = true;
    gate.addComponent<GateCounter>();
  }
}

void BM_GameplayFrame(benchmark::State& state) {
  bench::GameplayWorld game;
  World& world = game.world;
  GunStats table;
  table.rows.push_back({GunLevel::Level1, kFireRate, kRange, 1.0f});

  world.registerScene(2, [&](World& w) { buildScene(w, table); });
  world.loadSceneNow(2);
  world.advance(0.6f, kFrame);  // the statistics come from the table
  bench::startFiring(*ShootingMechanic::instance, kFireRate, kRange, false);
  ReferenceManager::instance->playerController->canControl = true;
  world.advance(12.0f, kFrame);  // the pool has grown to what the steady state needs

  bench::measureFrames(state, world, kFrame);
  state.counters["bullets_in_flight"] = bench::bulletsInFlight();
  state.counters["pooled"] = static_cast<double>(BulletPooler::instance->bullets.size());
}
BENCHMARK(BM_GameplayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
