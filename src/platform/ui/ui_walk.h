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
//  - The object's transform moves what is drawn, as tweens animate it: its
//    local position (x, y, reference pixels) moves the rectangle, its local
//    scale (x, y) scales it about its centre, children and text with it.
//  - Rectangles are in reference pixels of the canvas; scale() of the visit
//    turns them into window pixels.

#include <vector>

#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace engine {

struct UiVisit {
  const GameObject& object;
  Rect rect;  // reference pixels of its canvas, as drawn
  const Canvas& canvas;
  float scale;        // window pixels per reference pixel
  float zoom = 1.0f;  // the local scale of the widget and its parents: text grows with it
};

// Where the transforms of a widget and its parents put its layout rectangle:
// drawn = offset + zoom × layout.
struct UiPlacement {
  Vec2 offset{0.0f};
  Vec2 zoom{1.0f};
  Rect apply(const Rect& layout) const { return {offset + zoom * layout.min, offset + zoom * layout.max}; }
  // The placement of a child object whose layout rectangle (already moved by its local position) is `layout`.
  UiPlacement child(const GameObject& object, const Rect& layout) const;
};

// The layout rectangle of a widget inside its parent's, moved by its local position.
Rect layoutRect(const GameObject& object, const Rect& parent);

// A widget's rectangle as drawn, in reference pixels of its canvas; its canvas's area without a canvas.
Rect drawnRect(const GameObject& widget, Vec2 windowSize);

// The active, enabled canvases of the world, lowest sortOrder first; reuses `out`.
void findCanvases(const World& world, std::vector<const Canvas*>& out);

template <class Visit>
void walkUi(const std::vector<const Canvas*>& canvases, Vec2 windowSize, Visit&& visit);

namespace detail {

template <class Visit>
void walkWidget(const GameObject& object, const Rect& parent, UiPlacement placement, const Canvas& canvas, float scale,
                Visit& visit) {
  if (!object.activeSelf()) return;
  const Rect layout = layoutRect(object, parent);
  const UiPlacement here = placement.child(object, layout);
  visit(UiVisit{object, here.apply(layout), canvas, scale, here.zoom.y});
  for (const GameObject* child : object.children()) walkWidget(*child, layout, here, canvas, scale, visit);
}

}  // namespace detail

template <class Visit>
void walkUi(const std::vector<const Canvas*>& canvases, Vec2 windowSize, Visit&& visit) {
  for (const Canvas* canvas : canvases)
    detail::walkWidget(canvas->gameObject(), canvas->rect(windowSize), UiPlacement{}, *canvas,
                       canvas->scaleFactor(windowSize), visit);
}

}  // namespace engine
