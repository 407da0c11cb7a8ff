// One physics step of a busy level: 300 bullets in flight along a 400-unit track
// that holds 150 trigger gates, each bullet entering and leaving gates as it goes.

#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace {

using namespace engine;

constexpr int kBullets = 300;
constexpr int kGates = 150;
constexpr float kTrack = 400.0f;

// Counts the bullets that enter its gate, as a gate's counter would.
struct Counter : Behaviour<Counter> {
  int hits = 0;
  void onTriggerEnter(Collider&) override { ++hits; }
};

void BM_PhysicsStep(benchmark::State& state) {
  Log log;
  Random random(1);
  World world(log, random);
  Physics physics(world);
  for (int i = 0; i < kGates; ++i) {
    GameObject& gate = world.create("gate");
    gate.setPosition(Vec3(static_cast<float>(i % 3 - 1) * 1.5f, 1, kTrack * (i + 0.5f) / kGates));
    auto& box = gate.addComponent<BoxCollider>();
    box.size = Vec3(1.4f, 2, 0.2f);
    box.isTrigger = true;
    gate.addComponent<Counter>();
  }
  GameObject& pool = world.create("pool");
  std::vector<GameObject*> bullets;
  for (int i = 0; i < kBullets; ++i) {
    GameObject& shot = world.create("bullet", &pool);
    shot.setPosition(Vec3(static_cast<float>(i % 5 - 2) * 0.6f, 1, kTrack * i / kBullets));
    shot.addComponent<SphereCollider>().radius = 0.1f;
    auto& body = shot.addComponent<Rigidbody>();
    body.isKinematic = true;
    body.velocity = Vec3(0, 0, 50);
    bullets.push_back(&shot);
  }
  // A bullet at the end of the track goes back to the start, as the pool recycles it.
  auto recycle = [&] {
    for (GameObject* shot : bullets) {
      const Vec3 p = shot->localPosition();  // the pool stands at the origin
      if (p.z < kTrack) continue;
      shot->setActive(false);
      shot->setLocalPosition(Vec3(p.x, p.y, p.z - kTrack));
      shot->setActive(true);
    }
  };
  world.step(Clock::kFixedStep);   // every start done
  for (int i = 0; i < 500; ++i) {  // a full lap: every table at its steady size
    physics.physicsStep(Clock::kFixedStep);
    recycle();
  }

  const std::uint64_t before = bench::allocations();
  for (auto _ : state) {
    physics.physicsStep(Clock::kFixedStep);
    recycle();
  }
  bench::reportAllocsPerFrame(state, before);
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
