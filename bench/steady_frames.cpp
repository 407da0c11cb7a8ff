/*
 * Steps the world once per iteration and reports the heap allocations made between entry and loop
 * end.
 */
#include "steady_frames.h"

#include <cstdint>

#include "alloc_counter.h"
#include "platform/core/world.h"

namespace bench {

void measureFrames(benchmark::State& state, engine::World& world, float frameSeconds) {
  const std::uint64_t before = allocations();
  for (auto _ : state) world.step(frameSeconds);
  reportAllocsPerFrame(state, before);
}

}  // namespace bench
