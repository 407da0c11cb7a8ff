/*
 * Picks the closest pickup that the rig can still reach in one pass over the list, returning zero
 * when none qualifies.
 */
#include "flow/pickup_steering.h"

#include "platform/core/game_object.h"

namespace {

constexpr float kPassed = 0.5f;  // a pickup this far behind the rig can no longer be reached

}  // namespace

float pickupTarget(const std::vector<engine::Ref<engine::GameObject>>& pickups, engine::Vec3 rig) {
  bool found = false;
  float z = 0.0f;
  float x = 0.0f;
  for (const engine::Ref<engine::GameObject>& ref : pickups) {
    const engine::GameObject* object = ref.get();
    if (!object || !object->compareTag("Pickup") || !object->activeInHierarchy()) continue;
    const engine::Vec3 at = object->position();
    // The strict comparison keeps the earlier entry when two pickups share the same z.
    if (at.z >= rig.z - kPassed && (!found || at.z < z)) {
      z = at.z;
      x = at.x;
      found = true;
    }
  }
  return x;
}
