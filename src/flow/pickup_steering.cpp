#include "flow/pickup_steering.h"

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "track/add_cash.h"
#include "track/add_diamond.h"

namespace {

constexpr float kPassed = 0.5f;  // a pickup this far behind the rig can no longer be reached

struct Nearest {
  float z = 0.0f;
  float x = 0.0f;
  bool found = false;

  void consider(const engine::GameObject& pickup, engine::Vec3 rig) {
    const engine::Vec3 at = pickup.position();
    if (at.z < rig.z - kPassed || (found && at.z >= z)) return;
    z = at.z;
    x = at.x;
    found = true;
  }
};

template <class Pickup>
void considerAll(const engine::World& world, engine::Vec3 rig, Nearest& nearest) {
  std::vector<Pickup*> found;  // refilled for every root
  for (engine::GameObject* root : world.roots()) {
    if (root->isTemplate()) continue;
    root->getComponentsInChildren(found);
    for (const Pickup* pickup : found)
      if (!pickup->collected()) nearest.consider(pickup->gameObject(), rig);
  }
}

}  // namespace

float pickupTarget(const engine::World& world, engine::Vec3 rig) {
  Nearest nearest;
  considerAll<AddCash>(world, rig, nearest);
  considerAll<AddDiamond>(world, rig, nearest);
  return nearest.x;
}
