#pragma once
// Where the autoplay player steers in the bonus level: to the nearest pickup
// still lying ahead of the rig (an active object tagged "Pickup"), the centre
// when none is left.

#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace engine {
class GameObject;
}  // namespace engine

// The x to steer to, from the objects that were tagged as pickups in hierarchy order
// (SceneLookups::tagged): the first of the nearest ones that still are.
float pickupTarget(const std::vector<engine::Ref<engine::GameObject>>& pickups, engine::Vec3 rig);
