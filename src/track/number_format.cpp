#include "track/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {
constexpr double kExactIntegers = 9007199254740992.0;  // 2^53: every whole double below is exact
}

std::string formatWhole(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  const double whole = std::round(static_cast<double>(value));
  if (whole == 0.0) return "0";
  char text[64];
  // Counts hit by every bullet are written often: whole numbers go through the
  // integer path, and only huge ones through printf.
  if (std::fabs(whole) < kExactIntegers) {
    const auto [end, error] = std::to_chars(text, text + sizeof text, static_cast<std::int64_t>(whole));
    return std::string(text, end);
  }
  std::snprintf(text, sizeof text, "%.0f", whole);
  return text;
}

std::string formatGateCount(float value, bool green) { return green ? "+" + formatWhole(value) : formatWhole(value); }
