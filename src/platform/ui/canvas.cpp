/*
 * Fits a canvas to the window: one factor scales its widgets, and the canvas area is the window
 * divided by that factor.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool Rect::contains(Vec2 point) const {
  return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

float Canvas::scaleFactor(Vec2 windowSize) const {
  if (windowSize.x <= 0.0f || windowSize.y <= 0.0f) return 1.0f;
  // Blend in log space: halfway between "twice as wide" and "half as tall" is 1.
  const float byWidth = std::log2(windowSize.x / referenceResolution.x);
  // A 1080×3840 window gives 0 by width and 1 by height; matched at 0.5, the factor is 2^0.5,
  // about 1.41.
  const float byHeight = std::log2(windowSize.y / referenceResolution.y);
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::exp2(byWidth + (byHeight - byWidth) * match);
}

Rect Canvas::rect(Vec2 windowSize) const {
  if (windowSize.x <= 0.0f || windowSize.y <= 0.0f) return {Vec2(0.0f), referenceResolution};
  return {Vec2(0.0f), windowSize / scaleFactor(windowSize)};
}

}  // namespace engine
