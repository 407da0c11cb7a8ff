// One frame with the ad manager holding every ad and the simulated network idle,
// the steady state of a level: it must cost next to nothing and allocate nothing.

#include <benchmark/benchmark.h>

#include "platform/ads/simulated_ad_network.h"
#include "platform/core/world.h"
#include "platform/tween/tweens.h"
#include "services/mediation_manager.h"
#include "steady_frames.h"

namespace {

using namespace engine;

void BM_AdsIdleFrame(benchmark::State& state) {
  Log log;
  Random random(1);
  World world(log, random);
  Tweens tweens;
  SimulatedAdNetwork network;
  world.addSystem(tweens);
  world.provide<Tweens>(tweens);
  world.addSystem(network);
  world.provide<AdNetwork>(network);
  world.batch([&] { world.create("Ads").addComponent<MediationManager>(); });
  world.advance(1.0f);  // every start-up load has completed

  bench::measureFrames(state, world, 1.0f / 60);
  world.destroyAll();
}
BENCHMARK(BM_AdsIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
