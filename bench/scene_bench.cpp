// One frame of a scene of 2,000 objects, each with a behaviour whose update
// does a little work: the frame loop's own cost, without physics or rendering.

#include <cmath>

#include <benchmark/benchmark.h>

#include "platform/core/world.h"
#include "steady_frames.h"

namespace {

using namespace engine;

constexpr int kObjects = 2000;

// Bobs its object up and down and turns it a little.
struct Bob : Behaviour<Bob> {
  float phase = 0.0f;
  void update() override {
    GameObject& o = gameObject();
    phase += world().clock().deltaTime;
    const Vec3 p = o.localPosition();
    o.setLocalPosition(Vec3(p.x, std::sin(phase), p.z));
    o.setLocalRotation(o.localRotation() * glm::angleAxis(0.01f, kUp));
  }
};

void BM_SceneFrame(benchmark::State& state) {
  Log log;
  Random random(1);
  World world(log, random);
  world.registerScene(2, [](World& w) {
    for (int i = 0; i < kObjects; ++i) {
      GameObject& o = w.create("o");
      o.setLocalPosition(Vec3(static_cast<float>(i % 10), 0.0f, static_cast<float>(i)));
      o.addComponent<Bob>().phase = static_cast<float>(i);
    }
  });
  world.loadSceneNow(2);
  world.advance(0.1f);  // every start done

  bench::measureFrames(state, world, 1.0f / 60);
  world.destroyAll();
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
