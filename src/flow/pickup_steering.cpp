/*
 * Walks the scene's object trees depth first and returns the x of the lowest-z pickup not yet
 * passed.
 */
#include "flow/pickup_steering.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace {

constexpr float kPassed = 0.5f;  // a pickup this far behind the rig can no longer be reached

struct Nearest {
  engine::Vec3 rig{0.0f};
  float z = 0.0f;
  float x = 0.0f;
  bool found = false;

  void consider(const engine::GameObject& object) {
    // An inactive object hides its whole subtree from the search.
    if (!object.activeSelf()) return;
    if (object.compareTag("Pickup")) {
      const engine::Vec3 at = object.position();
      // With the rig at z 10, a pickup at 9.6 still counts and one at 9.4 does not. On equal z the
      // first one met stays.
      if (at.z >= rig.z - kPassed && (!found || at.z < z)) {
        z = at.z;
        x = at.x;
        found = true;
      }
    }
    for (const engine::GameObject* child : object.children()) consider(*child);
  }
};

}  // namespace

float pickupTarget(const engine::World& world, engine::Vec3 rig) {
  Nearest nearest;
  nearest.rig = rig;
  for (const engine::GameObject* root : world.roots())
    if (!root->isTemplate()) nearest.consider(*root);
  // Still 0, the centre, when nothing matched.
  return nearest.x;
}
