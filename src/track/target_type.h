#pragma once
// The three kinds of shootable target. Each kind is its own behaviour class
// (Gift, Bomb, TargetGate); none of them stores or switches on this value.

#include <cstdint>

enum class TargetType : std::int32_t { Gift = 0, TNT = 1, Wall = 2 };
