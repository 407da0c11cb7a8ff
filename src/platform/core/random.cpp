/*
 * Draws integers and floats from one 64-bit Mersenne Twister, so a given seed and order of calls
 * repeats the same sequence.
 */
#include "platform/core/random.h"

#include <chrono>

namespace engine {

Random::Random(std::uint64_t seed) : engine_(seed) {}

std::uint64_t Random::clockSeed() {
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

void Random::seed(std::uint64_t value) { engine_.seed(value); }

int Random::range(int min, int max) {
  if (max <= min) return min;
  // Rejection sampling keeps the draw unbiased and the same on every standard library.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // The limit is a multiple of span, giving each remainder equally many draws; for span 10 the top
  // six values are drawn again.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t r;
  do r = engine_();
  while (r >= limit);
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r % span));
}

// The top 24 bits fit a float exactly, and dividing by 16777215 makes 1 reachable.
float Random::value() { return static_cast<float>(engine_() >> 40) / static_cast<float>((1u << 24) - 1); }

float Random::range(float min, float max) { return min + (max - min) * value(); }

}  // namespace engine
