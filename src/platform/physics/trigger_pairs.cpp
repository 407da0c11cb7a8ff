/*
 * Packs two serials into one order-independent key and merges two key-sorted pair lists to find
 * what began and ended. diffPairs sorts only `now`; `before` must already be in key order, as the
 * list left by the previous call is.
 */
#include "platform/physics/trigger_pairs.h"

#include <algorithm>

namespace engine {

std::uint64_t pairKey(std::uint32_t a, std::uint32_t b) {
  return a < b ? (std::uint64_t{a} << 32) | b : (std::uint64_t{b} << 32) | a;
}

std::uint32_t lowSerial(std::uint64_t key) { return static_cast<std::uint32_t>(key >> 32); }

std::uint32_t highSerial(std::uint64_t key) { return static_cast<std::uint32_t>(key); }

void diffPairs(std::vector<TriggerPair>& before, std::vector<TriggerPair>& now, PairChanges& changes) {
  std::sort(now.begin(), now.end(), [](const TriggerPair& x, const TriggerPair& y) { return x.key < y.key; });
  changes.begun.clear();
  changes.ended.clear();
  changes.passed.clear();
  std::size_t i = 0, j = 0;
  while (i < before.size() || j < now.size()) {
    if (j == now.size() || (i < before.size() && before[i].key < now[j].key)) {
      changes.ended.push_back(before[i++]);
    } else if (i == before.size() || now[j].key < before[i].key) {
      changes.begun.push_back(now[j++]);
    } else {
      // In both lists but gone by the end of the step: it ended, and does not begin again.
      if (!now[j].atEnd) changes.ended.push_back(before[i]);
      ++i, ++j;
    }
  }
  std::sort(changes.begun.begin(), changes.begun.end(), [](const TriggerPair& x, const TriggerPair& y) {
    return x.time != y.time ? x.time < y.time : x.key < y.key;
  });
  for (const TriggerPair& p : changes.begun)
    if (!p.atEnd) changes.passed.push_back(p);
  // Waits until the merge has seen the pairs that left; erasing keeps key order for the next call.
  std::erase_if(now, [](const TriggerPair& p) { return !p.atEnd; });
  before.swap(now);
}

}  // namespace engine
