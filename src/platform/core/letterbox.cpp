/*
 * Fits the portrait frame by height alone, treating sizes below 1 as 1 so that no side becomes
 * zero.
 */
#include "platform/core/letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double kPortrait = 9.0 / 16.0;  // width over height of the reference screen
}

Letterbox letterbox(int windowWidth, int windowHeight) {
  const int width = std::max(windowWidth, 1), height = std::max(windowHeight, 1);
  const int portraitWidth = std::max(1, static_cast<int>(std::lround(height * kPortrait)));
  if (width <= portraitWidth) return {0, 0, width, height};
  // At 1920x1080 the frame is 608 wide (607.5 rounded) and starts at x = 656.
  return {(width - portraitWidth) / 2, 0, portraitWidth, height};
}

}  // namespace engine
