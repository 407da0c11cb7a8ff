/*
 * Fills a pool and finds a free object in it. A taken object still counts as free until the caller
 * activates it; the moved currentIndex only makes the next search start further on.
 */
#include "rig/object_pool.h"

#include "platform/core/world.h"

namespace pool {

void addCopies(engine::GameObject& owner, const engine::GameObject& prefab, int count, Objects& objects) {
  engine::World& world = owner.world();
  // A negative count adds nothing; the clamp keeps it from becoming a huge size_t.
  objects.reserve(objects.size() + static_cast<std::size_t>(count > 0 ? count : 0));
  world.batch([&] {
    for (int i = 0; i < count; ++i) {
      engine::GameObject& copy = world.instantiate(prefab, &owner);
      copy.setActive(false);
      objects.emplace_back(copy);
    }
  });
}

engine::GameObject* takeFree(Objects& objects, int& currentIndex) {
  const int n = static_cast<int>(objects.size());
  if (n == 0) return nullptr;
  // A stored index outside the list (a design-time value) starts the search at 0.
  const int start = currentIndex >= 0 && currentIndex < n ? currentIndex : 0;
  for (int i = 0; i < n; ++i) {
    // With n = 5 and start = 3 the order is 3, 4, 0, 1, 2; taking 4 leaves currentIndex at 0.
    const int p = (i + start) % n;
    engine::GameObject* object = objects[static_cast<std::size_t>(p)].get();
    if (object && !object->activeInHierarchy()) {
      currentIndex = (p + 1) % n;
      return object;
    }
  }
  return nullptr;
}

}  // namespace pool
