#pragma once
// Walks the screen-space UI in draw order: canvases from the lowest sortOrder
// up, each one depth first, a widget before its children. Drawing uses it
// front to back of the list; pointer hit tests take the last widget hit, the
// topmost one.
//
// Rules
//  - Only canvases and widgets active in the hierarchy are visited.
//  - A widget's rectangle comes from its RectTransform inside its parent's
//    rectangle; an object without one takes its parent's rectangle.
//  - Rectangles are in reference pixels of the canvas; scale() of the visit
//    turns them into window pixels.

#include <vector>

#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace engine {

struct UiVisit {
  const GameObject& object;
  Rect rect;          // reference pixels of its canvas
  const Canvas& canvas;
  float scale;        // window pixels per reference pixel
};

// The active, enabled canvases of the world, lowest sortOrder first; reuses `out`.
void findCanvases(const World& world, std::vector<const Canvas*>& out);

template <class Visit>
void walkUi(const std::vector<const Canvas*>& canvases, Vec2 windowSize, Visit&& visit);

namespace detail {

template <class Visit>
void walkWidget(const GameObject& object, const Rect& parent, const Canvas& canvas, float scale, Visit& visit) {
  if (!object.activeSelf()) return;
  const RectTransform* layout = object.getComponent<RectTransform>();
  const Rect rect = layout ? layout->rectIn(parent) : parent;
  visit(UiVisit{object, rect, canvas, scale});
  for (const GameObject* child : object.children()) walkWidget(*child, rect, canvas, scale, visit);
}

}  // namespace detail

template <class Visit>
void walkUi(const std::vector<const Canvas*>& canvases, Vec2 windowSize, Visit&& visit) {
  for (const Canvas* canvas : canvases)
    detail::walkWidget(canvas->gameObject(), canvas->rect(windowSize), *canvas, canvas->scaleFactor(windowSize),
                       visit);
}

}  // namespace engine
