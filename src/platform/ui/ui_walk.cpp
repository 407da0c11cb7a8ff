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

void findCanvases(const World& world, std::vector<const Canvas*>& out) {
  out.clear();
  for (const GameObject* root : world.roots())
    if (!root->isTemplate()) collect(*root, out);
  // Insertion keeps canvases of equal order in hierarchy order and allocates nothing.
  for (std::size_t i = 1; i < out.size(); ++i)
    for (std::size_t j = i; j > 0 && out[j - 1]->sortOrder > out[j]->sortOrder; --j) std::swap(out[j - 1], out[j]);
}

}  // namespace engine
