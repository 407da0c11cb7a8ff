#pragma once
// The measured loop of a frame benchmark: one World step per iteration, with
// the heap allocations per frame reported beside the time.

#include <benchmark/benchmark.h>

namespace engine {
class World;
}

namespace bench {

// Steps `world` by `frameSeconds` once per iteration; sets the "allocs_per_frame" counter.
void measureFrames(benchmark::State& state, engine::World& world, float frameSeconds);

}  // namespace bench
