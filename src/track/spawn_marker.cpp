/*
 * Separates finding spawn positions from making copies: spawnAtMarkers hands each position to a
 * callback, which can call spawnCopy.
 */
#include "track/spawn_marker.h"

#include "platform/core/world.h"

void spawnAtMarkers(const std::vector<engine::Ref<engine::GameObject>>& markers,
                    const std::function<void(engine::Vec3)>& spawn) {
  for (const engine::Ref<engine::GameObject>& marker : markers)
    if (marker) spawn(marker->position());
}

engine::GameObject* spawnCopy(engine::GameObject& spawner, const engine::Ref<engine::GameObject>& prefab,
                              engine::Vec3 position) {
  engine::World& world = spawner.world();
  // A missing prefab is logged on every call, so once per marker, and callers must handle the null
  // result.
  if (!prefab) {
    world.log().error("Gate Prefab is not assigned in the inspector.");
    return nullptr;
  }
  return &world.instantiate(*prefab, position, prefab->rotation(), &spawner);
}
