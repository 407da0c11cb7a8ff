#pragma once
// The shared random generator: uniform integers in [min, max) and floats.
// Seeded from the clock unless the program was given --seed N.

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = clockSeed());

  static std::uint64_t clockSeed();

  void seed(std::uint64_t value);
  int range(int min, int max);        // uniform in [min, max); min when max <= min
  float range(float min, float max);  // uniform in [min, max]
  float value();                      // uniform in [0, 1]

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
