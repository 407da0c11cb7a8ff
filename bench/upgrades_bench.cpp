// The gun holder in a steady frame: the material sets are put on every named
// part of the four models each frame, which must cost little and allocate nothing.

#include <benchmark/benchmark.h>

#include "platform/core/world.h"
#include "platform/store/memory_store.h"
#include "scenes/prefabs/gun_holder.h"
#include "steady_frames.h"

namespace {

using namespace engine;

void BM_GunHolderFrame(benchmark::State& state) {
  Log log;
  Random random(1);
  MemoryStore store;
  World world(log, random);
  world.provide<Store>(store);
  world.registerScene(1, [](World& w) { buildGunHolder(w, nullptr); });
  world.loadSceneNow(1);
  world.advance(0.1f);  // the holder has chosen its model and found the parts

  bench::measureFrames(state, world, 1.0f / 60);
  world.destroyAll();
}
BENCHMARK(BM_GunHolderFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
