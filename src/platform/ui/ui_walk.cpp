#include "platform/ui/ui_walk.h"

namespace engine {

namespace {

void collect(const GameObject& object, std::vector<const Canvas*>& out) {
  if (!object.activeSelf()) return;
  if (const Canvas* canvas = object.getComponent<Canvas>(); canvas && canvas->enabled()) {
    out.push_back(canvas);
    return;  // a canvas's widgets belong to it
  }
  for (const GameObject* child : object.children()) collect(*child, out);
}

}  // namespace

Rect layoutRect(const GameObject& object, const Rect& parent) {
  const RectTransform* layout = object.getComponent<RectTransform>();
  Rect rect = layout ? layout->rectIn(parent) : parent;
  if (object.getComponent<Canvas>()) return rect;  // a canvas covers the screen wherever its object stands
  const Vec2 moved(object.localPosition());
  return {rect.min + moved, rect.max + moved};
}

// Scaling about the centre c, then the parent's placement: offset + zoom × (c + s × (q − c)).
UiPlacement UiPlacement::child(const GameObject& object, const Rect& layout) const {
  if (object.getComponent<Canvas>()) return *this;
  const Vec2 s(object.localScale());
  const Vec2 c = layout.center();
  return {offset + zoom * c * (Vec2(1.0f) - s), zoom * s};
}

Rect drawnRect(const GameObject& widget, Vec2 windowSize) {
  // The chain from the canvas down to the widget, then the same steps as the walk.
  std::vector<const GameObject*> chain;
  const Canvas* canvas = nullptr;
  for (const GameObject* at = &widget; at; at = at->parent()) {
    chain.push_back(at);
    if ((canvas = at->getComponent<Canvas>())) break;
  }
  if (!canvas) return {Vec2(0.0f), Canvas::kReferenceResolution};
  Rect parent = canvas->rect(windowSize);
  UiPlacement placement;
  Rect layout = parent;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    layout = layoutRect(**it, parent);
    placement = placement.child(**it, layout);
    parent = layout;
  }
  return placement.apply(layout);
}

void findCanvases(const World& world, std::vector<const Canvas*>& out) {
  out.clear();
  for (const GameObject* root : world.roots())
    if (!root->isTemplate()) collect(*root, out);
  // Insertion keeps canvases of equal order in hierarchy order and allocates nothing.
  for (std::size_t i = 1; i < out.size(); ++i)
    for (std::size_t j = i; j > 0 && out[j - 1]->sortOrder > out[j]->sortOrder; --j) std::swap(out[j - 1], out[j]);
}

}  // namespace engine
