#pragma once
// Sums of stored values that never overflow: a stored value can be any 32-bit
// integer, so a reward added to it stops at the largest (or smallest) one.

#include <cstdint>
#include <limits>

inline int saturatingAdd(int value, std::int64_t amount) {
  const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}
