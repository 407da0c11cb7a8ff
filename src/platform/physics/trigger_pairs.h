#pragma once
// The pairs of colliders touching in one physics step, kept sorted, and what
// changed from one step to the next: the sensor-event scheme of diffing two
// sorted overlap sets, so events come in a deterministic order.

#include <cstdint>
#include <vector>

namespace engine {

struct TriggerPair {
  std::uint64_t key = 0;  // serials of both sides, lower first
  int a = 0, b = 0;       // table slots of the sides, a the lower serial
  float time = 0.0f;      // when in the step the pair first touched, 0..1
  bool atEnd = true;      // still touching at the end of the step
};

struct PairChanges {
  std::vector<TriggerPair> ended;   // touching at the last step's end, not at this one's
  std::vector<TriggerPair> begun;   // new, in the order they were first touched
  std::vector<TriggerPair> passed;  // new ones already left again within the step
};

std::uint64_t pairKey(std::uint32_t serialA, std::uint32_t serialB);  // either order
std::uint32_t lowSerial(std::uint64_t key);
std::uint32_t highSerial(std::uint64_t key);

// Sorts `now` and compares it with `before`, the pairs touching at the end of the
// last step; `before` then takes the pairs touching at the end of this step.
void diffPairs(std::vector<TriggerPair>& before, std::vector<TriggerPair>& now, PairChanges& changes);

}  // namespace engine
