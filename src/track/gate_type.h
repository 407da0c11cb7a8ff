#pragma once
// The statistic a stat gate raises.

#include <cstdint>

enum class GateType : std::int32_t { Damage = 0, Range = 1, FireRate = 2 };
