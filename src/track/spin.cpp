/*
 * Advances an angle by frame time and writes it as the whole local rotation.
 */
#include "track/spin.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"

void Spin::update() {
  // Wrapping keeps the angle small, so float precision holds: 350 plus 20 becomes 10.
  angle_ = std::fmod(angle_ + degreesPerSecond * world().clock().deltaTime, 360.0f);
  gameObject().setLocalEulerAngles({0.0f, angle_, 0.0f});
}
