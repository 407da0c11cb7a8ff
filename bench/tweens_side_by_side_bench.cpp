// The same 10,000 running float tweens with an out-quad ease, one frame each, in
// three forms: ours through Tweens::value, tweeny's tweens, and a plain loop over
// parallel arrays as the floor. Each sets one float per tween per frame through
// the setter it was given; none of them ends within the run. "/moveZ" runs the
// same curves as position tweens of 10,000 objects (world z alone), the way the
// game moves its track objects.

#include <benchmark/benchmark.h>

#include <tweeny/tweeny.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "alloc_counter.h"
#include "platform/core/world.h"
#include "platform/tween/tweens.h"
#include "steady_frames.h"

namespace {

using namespace engine;

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60.0f;
constexpr std::uint32_t kFrameMilliseconds = 16;

// Long enough that no tween ends while the benchmark runs; spread so they are at
// different points of their curves.
float durationOf(int i) { return 100000.0f + static_cast<float>(i % 100); }
float endOf(int i) { return static_cast<float>(i % 7) + 1.0f; }

void BM_Tweens10kOurs(benchmark::State& state) {
  Log log;
  Random random(1);
  World world(log, random);
  Tweens tweens;
  world.addSystem(tweens);
  world.provide<Tweens>(tweens);
  GameObject& owner = world.create("owner");
  std::vector<float> values(kTweens, 0.0f);
  for (int i = 0; i < kTweens; ++i) {
    float* value = &values[static_cast<std::size_t>(i)];
    tweens
        .value(
            owner, [value] { return *value; }, [value](float v) { *value = v; }, endOf(i), durationOf(i))
        .setEase(Ease::OutQuad);
  }
  world.step(kFrame);  // every tween started

  bench::measureFrames(state, world, kFrame);
  state.counters["tweens"] = tweens.activeCount();
  benchmark::DoNotOptimize(values.data());
  world.destroyAll();
}
BENCHMARK(BM_Tweens10kOurs)->Name("BM_Tweens10k/ours")->Unit(benchmark::kMicrosecond);

void BM_Tweens10kMoveZ(benchmark::State& state) {
  Log log;
  Random random(1);
  World world(log, random);
  Tweens tweens;
  world.addSystem(tweens);
  world.provide<Tweens>(tweens);
  GameObject& track = world.create("track");
  for (int i = 0; i < kTweens; ++i) {
    GameObject& mover = world.create("mover", &track);
    mover.setPosition(Vec3(static_cast<float>(i % 3), 0.0f, static_cast<float>(i)));
    tweens.moveZ(mover, mover.position().z + endOf(i), durationOf(i)).setEase(Ease::OutQuad);
  }
  world.step(kFrame);  // every tween started

  bench::measureFrames(state, world, kFrame);
  state.counters["tweens"] = tweens.activeCount();
  world.destroyAll();
}
BENCHMARK(BM_Tweens10kMoveZ)->Name("BM_Tweens10k/moveZ")->Unit(benchmark::kMicrosecond);

void BM_Tweens10kTweeny(benchmark::State& state) {
  std::vector<float> values(kTweens, 0.0f);
  std::vector<tweeny::tween<float>> tweens;
  tweens.reserve(kTweens);
  for (int i = 0; i < kTweens; ++i) {
    float* value = &values[static_cast<std::size_t>(i)];
    tweens.push_back(tweeny::from(0.0f)
                         .to(endOf(i))
                         .during(static_cast<std::uint32_t>(durationOf(i) * 1000.0f))
                         .via(tweeny::easing::quadraticOut));
    tweens.back().onStep([value](float v) {
      *value = v;
      return false;
    });
  }
  const std::uint64_t before = bench::allocations();
  for (auto _ : state)
    for (auto& tween : tweens) tween.step(kFrameMilliseconds);
  bench::reportAllocsPerFrame(state, before);
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_Tweens10kTweeny)->Name("BM_Tweens10k/tweeny")->Unit(benchmark::kMicrosecond);

// The floor: every field in its own array, the ease written in the loop.
void BM_Tweens10kSoa(benchmark::State& state) {
  std::vector<float> values(kTweens, 0.0f), from(kTweens, 0.0f), change(kTweens), elapsed(kTweens, 0.0f),
      duration(kTweens);
  for (int i = 0; i < kTweens; ++i) {
    change[static_cast<std::size_t>(i)] = endOf(i);
    duration[static_cast<std::size_t>(i)] = durationOf(i);
  }
  const std::uint64_t before = bench::allocations();
  for (auto _ : state) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      elapsed[i] += kFrame;
      const float t = std::min(elapsed[i] / duration[i], 1.0f);
      values[i] = from[i] + change[i] * t * (2.0f - t);
    }
    benchmark::ClobberMemory();
  }
  bench::reportAllocsPerFrame(state, before);
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_Tweens10kSoa)->Name("BM_Tweens10k/soa")->Unit(benchmark::kMicrosecond);

}  // namespace
