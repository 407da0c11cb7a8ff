#pragma once
// Counts heap allocations made anywhere in the benchmark program, so a
// benchmark can show that a steady-state frame allocates nothing.

#include <cstdint>

#include <benchmark/benchmark.h>

namespace bench {

std::uint64_t allocations();  // operator new calls since the program began

// Sets state.counters["allocs_per_frame"] from the allocations made since `before`.
void reportAllocsPerFrame(benchmark::State& state, std::uint64_t before);

}  // namespace bench
