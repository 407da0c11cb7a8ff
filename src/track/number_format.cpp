#include "track/number_format.h"

#include <cmath>
#include <cstdio>

std::string FormatF0(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  const double whole = std::round(static_cast<double>(value));
  if (whole == 0.0) return "0";
  char text[64];
  std::snprintf(text, sizeof text, "%.0f", whole);
  return text;
}

std::string FormatGateCount(float value, bool green) {
  return green ? "+" + FormatF0(value) : FormatF0(value);
}
