#pragma once
// Layout data of a UI widget, relative to its parent widget (or the canvas).
//
// The anchors pick a point (or, when min and max differ, a stretched area) of
// the parent's rectangle in 0..1 units; the pivot is the widget's own reference
// point in 0..1 of its size; `position` moves the pivot from the anchor point
// and `size` is added to the stretched area, both in reference pixels.
// A full-screen panel: anchorMin (0, 0), anchorMax (1, 1), size (0, 0).

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/canvas.h"

namespace engine {

class RectTransform : public Behaviour<RectTransform> {
 public:
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 position{0.0f};
  Vec2 size{100.0f};

  static RectTransform& fullScreen(GameObject& object);  // adds one stretched over its parent
  static RectTransform& at(GameObject& object, Vec2 anchor, Vec2 position, Vec2 size);  // adds one

  Rect rectIn(const Rect& parent) const;  // this widget's rectangle inside the parent's
  Rect rect(Vec2 windowSize) const;       // in reference pixels of the enclosing canvas
};

}  // namespace engine
