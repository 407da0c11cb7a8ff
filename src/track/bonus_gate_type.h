#pragma once
// What a bonus gate grants: a payout into the store or a bullet mode.

#include <cstdint>

enum class BonusGateType : std::int32_t { Cash = 0, GiftBox = 1, Penetration = 2, Split = 3, Fire = 4 };
