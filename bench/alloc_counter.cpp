#include "alloc_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::uint64_t> allocationCount{0};

}  // namespace

// The replaceable global allocation functions; the array, nothrow and sized forms
// of the standard library forward to these two.
void* operator new(std::size_t size) {
  allocationCount.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace bench {

std::uint64_t allocations() { return allocationCount.load(std::memory_order_relaxed); }

void reportAllocsPerFrame(benchmark::State& state, std::uint64_t before) {
  const double frames = static_cast<double>(state.iterations());
  state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocations() - before) / frames : 0.0;
}

}  // namespace bench
