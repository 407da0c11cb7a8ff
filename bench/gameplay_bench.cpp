// One steady-state gameplay frame: the real rig fires four guns from its shooting
// mechanic, 300 bullets of the real pool are in flight along a 400-unit track
// holding 150 trigger gates, and tweens, physics, input and haptics all run.

#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "gameplay_world.h"
#include "flow/globel_event_system.h"
#include "flow/reference_manager.h"
#include "guns/bullet.h"
#include "guns/bullet_pooler.h"
#include "guns/shooting_mechanic.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "run/player_controller.h"
#include "run/spline_move.h"
#include "scenes/prefabs/bullet.h"
#include "scenes/prefabs/hit_effect.h"
#include "scenes/prefabs/rig.h"
#include "scenes/scene_holders.h"

namespace {

using namespace engine;

constexpr int kGates = 150;
constexpr float kTrack = 400.0f;
constexpr int kGunSet = 3;             // four guns, four straight shoot points
constexpr float kFireRate = 15.0f;     // 4 points × 15 volleys × 5 s of life = 300 in flight
constexpr float kRange = 25.0f;        // 5 s of life, 250 units of flight
constexpr float kFrame = 1.0f / 60.0f;

// Counts the bullets that enter its gate without consuming them, as under piercing.
struct GateCounter : Behaviour<GateCounter> {
  int hits = 0;
  void onTriggerEnter(Collider& other) override {
    if (other.gameObject().getComponent<Bullet>()) ++hits;
  }
};

void buildScene(World& world, const UpgradeGunShooting& table) {
  ReferenceManager& registry = buildRegistry(world);
  GameObject& rig = buildRig(world, {&table});
  registry.spline_Move = rig.getComponent<SplineMove>();
  registry.player_Controller = rig.getComponent<PlayerController>();
  buildBulletPool(world);
  buildHitEffectPool(world);
  for (int i = 0; i < kGates; ++i) {
    GameObject& gate = world.create("Gate");
    gate.setPosition(Vec3(static_cast<float>(i % 3 - 1) * 0.6f, 0, kTrack * (i + 0.5f) / kGates));
    auto& box = gate.addComponent<BoxCollider>();
    box.size = Vec3(0.8f, 3, 0.2f);
    box.isTrigger = true;
    gate.addComponent<GateCounter>();
  }
}

// The rig stands at the start firing its four-gun set at the chosen rate and range.
void startFiring(Shooting_Mechanic& mechanic) {
  for (std::size_t k = 0; k < mechanic.Guns.size(); ++k) {
    mechanic.Guns[k]->setActive(static_cast<int>(k) == kGunSet);
    mechanic.Bullet_Shoot_Points[k]->setActive(static_cast<int>(k) == kGunSet);
  }
  mechanic.UpdateShootPoints();
  mechanic.Max_Shoot_FireRate = kFireRate;
  mechanic.Max_Shoot_Range = kRange;
  mechanic.Shoot_FireRate = kFireRate;
  mechanic.Shoot_Range = kRange;
  mechanic.GameStarted();
}

void BM_GameplayFrame(benchmark::State& state) {
  bench::GameplayWorld game;
  World& world = game.world;
  UpgradeGunShooting table;
  table.Upgrade_GunShooting.push_back({Gun_Level::Level_1, kFireRate, kRange, 1.0f});

  world.registerScene(2, [&](World& w) { buildScene(w, table); });
  world.loadSceneNow(2);
  world.advance(0.6f, kFrame);  // the statistics come from the table
  startFiring(*Shooting_Mechanic::instance);
  ReferenceManager::Instance->player_Controller->canControl = true;
  world.advance(12.0f, kFrame);  // the pool has grown to what the steady state needs

  const std::uint64_t before = bench::allocations();
  for (auto _ : state) world.step(kFrame);
  bench::reportAllocsPerFrame(state, before);
  state.counters["bullets_in_flight"] = bench::bulletsInFlight();
  state.counters["pooled"] = static_cast<double>(Bullet_Pooler::instance->bullets.size());
}
BENCHMARK(BM_GameplayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
