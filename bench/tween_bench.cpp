// One frame of the tweening facility with 10,000 running tweens of every kind
// that loops without end, the steady state of a busy scene.

#include <benchmark/benchmark.h>

#include "platform/core/world.h"
#include "platform/tween/tweens.h"
#include "steady_frames.h"

namespace {

using namespace engine;

constexpr int kTweens = 10000;

// The index modulo 5 picks the kind, so 10,000 tweens split into 2,000 of each. None of them ends,
// which keeps the load constant.
void startTween(Tweens& tweens, GameObject& o, int i, Vec2& value) {
  switch (i % 5) {
    case 0:
      tweens.moveZ(o, 100.0f, 2.0f).setLoops(kEndless, LoopType::Incremental);
      break;
    case 1:
      tweens.rotate(o, Vec3(0, 0, 60), 1.0f).setLoops(kEndless, LoopType::Yoyo);
      break;
    case 2:
      tweens.scale(o, 2.0f, 0.5f).setEase(Ease::OutBounce).setLoops(kEndless);
      break;
    case 3:
      tweens.jump(o, Vec3(1, 0, 5), 1.0f, 1, 1.0f).setLoops(kEndless, LoopType::Yoyo);
      break;
    default:
      // These tweens capture `value` by reference, and the caller passes the same variable to all
      // of them, so it must outlive every frame in which they run.
      tweens
          .value(
              o, [&value] { return value; }, [&value](Vec2 v) { value = v; }, Vec2(0, 1), 1.0f)
          .setEase(Ease::Linear)
          .setLoops(kEndless, LoopType::Incremental);
  }
}

void BM_TweenFrame(benchmark::State& state) {
  Log log;
  Random random(1);
  World world(log, random);
  Tweens tweens;
  world.addSystem(tweens);
  world.provide<Tweens>(tweens);
  Vec2 offset(0.0f);
  // Each tween gets an object of its own, so no two of them move the same transform.
  for (int i = 0; i < kTweens; ++i) startTween(tweens, world.create("o"), i, offset);
  world.advance(0.5f);  // every tween started

  bench::measureFrames(state, world, 1.0f / 60);
  // A figure below 10,000 here would mean that some tweens had stopped.
  state.counters["tweens"] = tweens.activeCount();
  world.destroyAll();
}
BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
