// The same physics step in three forms: 300 bullets at 50 units/s along a
// 400-unit track holding 150 trigger boxes, every bullet-box overlap of the step
// reported. Ours is the Physics system with a counter on each box; Box2D's
// dynamic tree works in the track's ground plane (x, z), where every bullet flies
// within the boxes' height; the floor sorts the swept bounds along z and sweeps.
// A bullet at the end of the track goes back to its start, as the pool recycles it.
//
// BM_PhysicsGrowth/<k>/ours and /<k>/sortsweep grow the same scene k times over
// (1, 10, 100): k times the bullets and the boxes on a track k times as long, so
// the pairs a step finds grow k times too; a step that grows as n log n keeps
// ours within a small factor of the floor at every size.

#include <benchmark/benchmark.h>

#include <box2d/b2_dynamic_tree.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace {

using namespace engine;

constexpr float kSpeed = 50.0f;
constexpr float kRadius = 0.1f;
constexpr Vec3 kBoxHalf{0.7f, 1.0f, 0.1f};
constexpr float kStep = Clock::kFixedStep;

// The scene k times over: 300 k bullets, 150 k boxes, a track 400 k long.
struct Scene {
  int bullets = 300;
  int boxes = 150;
  float track = 400.0f;
  static Scene times(int k) { return {300 * k, 150 * k, 400.0f * static_cast<float>(k)}; }

  Vec3 boxCenter(int i) const {
    return Vec3(static_cast<float>(i % 3 - 1) * 1.5f, 1,
                track * (static_cast<float>(i) + 0.5f) / static_cast<float>(boxes));
  }
  Vec3 bulletStart(int i) const {
    return Vec3(static_cast<float>(i % 5 - 2) * 0.6f, 1, track * static_cast<float>(i) / static_cast<float>(bullets));
  }
  float wrapped(float z) const { return z >= track ? z - track : z; }
  Aabb boxBounds(int i) const { return {boxCenter(i) - kBoxHalf, boxCenter(i) + kBoxHalf}; }
};

// Counts the bullets that enter its box, as a gate's counter would.
struct Counter : Behaviour<Counter> {
  int hits = 0;
  void onTriggerEnter(Collider&) override { ++hits; }
};

void physicsStepOurs(benchmark::State& state, const Scene& scene) {
  Log log;
  Random random(1);
  World world(log, random);
  Physics physics(world);
  world.addSystem(physics);
  for (int i = 0; i < scene.boxes; ++i) {
    GameObject& gate = world.create("gate");
    gate.setPosition(scene.boxCenter(i));
    auto& box = gate.addComponent<BoxCollider>();
    box.size = kBoxHalf * 2.0f;
    box.isTrigger = true;
    gate.addComponent<Counter>();
  }
  GameObject& pool = world.create("pool");
  std::vector<GameObject*> bullets;
  for (int i = 0; i < scene.bullets; ++i) {
    GameObject& shot = world.create("bullet", &pool);
    shot.setPosition(scene.bulletStart(i));
    shot.addComponent<SphereCollider>().radius = kRadius;
    auto& body = shot.addComponent<Rigidbody>();
    body.isKinematic = true;
    body.velocity = Vec3(0, 0, kSpeed);
    bullets.push_back(&shot);
  }
  auto recycle = [&] {
    for (GameObject* shot : bullets) {
      const Vec3 p = shot->localPosition();  // the pool stands at the origin
      if (p.z < scene.track) continue;
      shot->setActive(false);
      shot->setLocalPosition(Vec3(p.x, p.y, scene.wrapped(p.z)));
      shot->setActive(true);
    }
  };
  world.step(kStep);               // every start done
  for (int i = 0; i < 500; ++i) {  // past every bullet's first recycling: every table at its steady size
    physics.physicsStep(kStep);
    recycle();
  }

  const std::uint64_t before = bench::allocations();
  for (auto _ : state) {
    physics.physicsStep(kStep);
    recycle();
  }
  bench::reportAllocsPerFrame(state, before);
}
void BM_PhysicsStep300x150Ours(benchmark::State& state) { physicsStepOurs(state, Scene{}); }
BENCHMARK(BM_PhysicsStep300x150Ours)->Name("BM_PhysicsStep300x150/ours")->Unit(benchmark::kMicrosecond);

struct Pair {
  int bullet, box;
};

// The bullets' positions and the bounds of their move in the last step.
struct Bullets {
  const Scene& scene;
  std::vector<Vec3> at;
  std::vector<Aabb> swept;
  explicit Bullets(const Scene& of) : scene(of) {
    for (int i = 0; i < scene.bullets; ++i) at.push_back(scene.bulletStart(i));
    swept.resize(at.size());
  }
  void move() {
    for (std::size_t i = 0; i < at.size(); ++i) {
      const Vec3 from = at[i];
      at[i].z = scene.wrapped(at[i].z + kSpeed * kStep);
      const Vec3 to = at[i];
      const Vec3 start = to.z < from.z ? to : from;  // a recycled bullet starts afresh
      swept[i] = {glm::min(start, to) - Vec3(kRadius), glm::max(start, to) + Vec3(kRadius)};
    }
  }
};

b2AABB planeBounds(const Aabb& box) {
  b2AABB out;
  out.lowerBound.Set(box.min.x, box.min.z);
  out.upperBound.Set(box.max.x, box.max.z);
  return out;
}

// Box2D's dynamic tree: boxes and bullets are proxies; each step every bullet's
// proxy moves by its displacement and the tree is asked what its bounds meet.
struct TreeQuery {
  const b2DynamicTree* tree = nullptr;
  int bullet = 0;
  Aabb bounds;
  std::vector<Aabb>* boxes = nullptr;
  std::vector<Pair>* pairs = nullptr;
  bool QueryCallback(int32 proxy) {
    const auto tag = reinterpret_cast<std::intptr_t>(tree->GetUserData(proxy));
    if (tag < 0) return true;  // another bullet
    const int box = static_cast<int>(tag);
    if (touches(bounds, (*boxes)[static_cast<std::size_t>(box)])) pairs->push_back({bullet, box});
    return true;
  }
};

void BM_PhysicsStep300x150Box2D(benchmark::State& state) {
  const Scene scene;
  b2DynamicTree tree;
  std::vector<Aabb> boxes;
  for (int i = 0; i < scene.boxes; ++i) {
    boxes.push_back(scene.boxBounds(i));
    tree.CreateProxy(planeBounds(boxes.back()), reinterpret_cast<void*>(std::intptr_t{i}));
  }
  Bullets bullets(scene);
  std::vector<int> proxies;
  for (int i = 0; i < scene.bullets; ++i) {
    const Aabb at{bullets.at[static_cast<std::size_t>(i)] - Vec3(kRadius),
                  bullets.at[static_cast<std::size_t>(i)] + Vec3(kRadius)};
    proxies.push_back(tree.CreateProxy(planeBounds(at), reinterpret_cast<void*>(std::intptr_t{-1})));
  }
  std::vector<Pair> pairs;
  pairs.reserve(1024);
  TreeQuery query{&tree, 0, {}, &boxes, &pairs};
  auto step = [&] {
    bullets.move();
    pairs.clear();
    for (std::size_t i = 0; i < proxies.size(); ++i)
      tree.MoveProxy(proxies[i], planeBounds(bullets.swept[i]), b2Vec2(0.0f, kSpeed * kStep));
    for (std::size_t i = 0; i < proxies.size(); ++i) {
      query.bullet = static_cast<int>(i);
      query.bounds = bullets.swept[i];
      tree.Query(&query, planeBounds(bullets.swept[i]));
    }
  };
  for (int i = 0; i < 500; ++i) step();

  const std::uint64_t before = bench::allocations();
  for (auto _ : state) step();
  bench::reportAllocsPerFrame(state, before);
  state.counters["pairs"] = static_cast<double>(pairs.size());
}
BENCHMARK(BM_PhysicsStep300x150Box2D)->Name("BM_PhysicsStep300x150/box2d")->Unit(benchmark::kMicrosecond);

// The floor: swept bounds of everything sorted by their low z, then one sweep.
void physicsStepSortSweep(benchmark::State& state, const Scene& scene) {
  Bullets bullets(scene);
  const int bulletCount = scene.bullets;
  std::vector<Aabb> bounds(static_cast<std::size_t>(scene.bullets + scene.boxes));
  for (int i = 0; i < scene.boxes; ++i)
    bounds[static_cast<std::size_t>(bulletCount) + static_cast<std::size_t>(i)] = scene.boxBounds(i);
  std::vector<int> order(bounds.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::vector<Pair> pairs;
  pairs.reserve(1024);
  auto step = [&] {
    bullets.move();
    std::copy(bullets.swept.begin(), bullets.swept.end(), bounds.begin());
    std::sort(order.begin(), order.end(), [&](int a, int b) {
      return bounds[static_cast<std::size_t>(a)].min.z < bounds[static_cast<std::size_t>(b)].min.z;
    });
    pairs.clear();
    for (std::size_t i = 0; i < order.size(); ++i) {
      const Aabb& a = bounds[static_cast<std::size_t>(order[i])];
      for (std::size_t j = i + 1; j < order.size(); ++j) {
        const Aabb& b = bounds[static_cast<std::size_t>(order[j])];
        if (b.min.z > a.max.z) break;
        const bool aBullet = order[i] < bulletCount, bBullet = order[j] < bulletCount;
        if (aBullet == bBullet || !touches(a, b)) continue;
        pairs.push_back(aBullet ? Pair{order[i], order[j] - bulletCount} : Pair{order[j], order[i] - bulletCount});
      }
    }
  };
  for (int i = 0; i < 500; ++i) step();

  const std::uint64_t before = bench::allocations();
  for (auto _ : state) step();
  bench::reportAllocsPerFrame(state, before);
  state.counters["pairs"] = static_cast<double>(pairs.size());
}
void BM_PhysicsStep300x150SortSweep(benchmark::State& state) { physicsStepSortSweep(state, Scene{}); }
BENCHMARK(BM_PhysicsStep300x150SortSweep)->Name("BM_PhysicsStep300x150/sortsweep")->Unit(benchmark::kMicrosecond);

// Ours and the floor side by side at each size.
const bool kGrowthRegistered = [] {
  for (const int k : {1, 10, 100}) {
    const std::string name = "BM_PhysicsGrowth/" + std::to_string(k);
    benchmark::RegisterBenchmark((name + "/ours").c_str(), physicsStepOurs, Scene::times(k))
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((name + "/sortsweep").c_str(), physicsStepSortSweep, Scene::times(k))
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
