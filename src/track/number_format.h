#pragma once
// The number texts of the track labels.

#include <string>

// A count with no decimals: the nearest whole number, halves away from zero
// (2.5 shows "3", -2.5 shows "-3"). A negative count that rounds to zero shows
// "0", never "-0".
std::string formatWhole(float value);

// A stat gate's count: formatWhole, with "+" in front while the gate is green.
std::string formatGateCount(float value, bool green);
