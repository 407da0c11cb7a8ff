#pragma once
// The root of a screen-space UI: every widget below it is laid out in reference
// pixels of a 1080×1920 portrait screen, then scaled to the real window.
//
// The scale blends between matching the window's width and its height, so a
// wider or taller window keeps the layout readable instead of stretching it.

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

struct Rect {
  Vec2 min{0.0f};  // bottom-left corner
  Vec2 max{0.0f};  // top-right corner
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool contains(Vec2 point) const;
};

class Canvas final : public Behaviour<Canvas> {
 public:
  static constexpr Vec2 kReferenceResolution{1080.0f, 1920.0f};

  Vec2 referenceResolution = kReferenceResolution;
  float matchWidthOrHeight = 0.5f;  // 0 = match the width, 1 = match the height
  int sortOrder = 0;                // higher canvases draw on top

  float scaleFactor(Vec2 windowSize) const;  // window pixels per reference pixel
  Rect rect(Vec2 windowSize) const;          // the canvas area, in reference pixels
};

}  // namespace engine
