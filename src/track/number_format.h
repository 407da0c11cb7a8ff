#pragma once
// The number texts of the track labels.

#include <string>

// A count with no decimals: the nearest whole number, halves away from zero
// (2.5 shows "3", -2.5 shows "-3"). A negative count that rounds to zero shows
// "0", never "-0".
std::string FormatF0(float value);

// A stat gate's count: FormatF0, with "+" in front while the gate is green.
std::string FormatGateCount(float value, bool green);
