#pragma once
// Where the autoplay player steers in the bonus level: to the nearest pickup
// still lying ahead of the rig (an active object tagged "Pickup"), the centre
// when none is left.

#include "platform/core/math.h"

namespace engine {
class World;
}  // namespace engine

float pickupTarget(const engine::World& world, engine::Vec3 rig);  // the x to steer to
