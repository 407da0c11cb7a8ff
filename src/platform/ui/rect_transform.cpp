/*
 * Creates layouts and resolves them into rectangles. The rectangle of a widget depends on its
 * parent's, so rect climbs to the outermost layout, starts from the canvas area there and applies
 * rectIn on the way back down.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/game_object.h"

namespace engine {

RectTransform& RectTransform::fullScreen(GameObject& object) {
  RectTransform& layout = object.addComponent<RectTransform>();
  layout.anchorMin = Vec2(0.0f);
  layout.anchorMax = Vec2(1.0f);
  layout.size = Vec2(0.0f);
  return layout;
}

RectTransform& RectTransform::at(GameObject& object, Vec2 anchor, Vec2 position, Vec2 size) {
  RectTransform& layout = object.addComponent<RectTransform>();
  layout.anchorMin = layout.anchorMax = anchor;
  layout.position = position;
  layout.size = size;
  return layout;
}

Rect RectTransform::rectIn(const Rect& parent) const {
  const Vec2 lowAnchor = parent.min + parent.size() * anchorMin;
  const Vec2 highAnchor = parent.min + parent.size() * anchorMax;
  const Vec2 fullSize = highAnchor - lowAnchor + size;
  const Vec2 anchorPoint = lowAnchor + (highAnchor - lowAnchor) * pivot;
  // In a 1080×1920 parent, a 200×100 widget anchored and pivoted at the middle gets min (440,
  // 910); with pivot (0, 0) its min is the anchor point itself, (540, 960).
  const Vec2 min = anchorPoint + position - fullSize * pivot;
  return {min, min + fullSize};
}

Rect RectTransform::rect(Vec2 windowSize) const {
  const GameObject* parent = gameObject().parent();
  // The search starts at the parent because starting at this object would find this same layout
  // and recurse forever.
  const RectTransform* parentLayout = parent ? parent->getComponentInParent<RectTransform>() : nullptr;
  if (parentLayout) return rectIn(parentLayout->rect(windowSize));
  const Canvas* canvas = gameObject().getComponentInParent<Canvas>();
  return rectIn(canvas ? canvas->rect(windowSize) : Rect{Vec2(0.0f), Canvas::kReferenceResolution});
}

}  // namespace engine
