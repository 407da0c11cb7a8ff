#include "track/spin.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"

// The angle wraps only once it passes a whole turn, and the turn about the vertical is
// made directly: a level's pickups spin every frame.
void Spin::update() {
  angle_ += degreesPerSecond * world().clock().deltaTime;
  if (std::abs(angle_) >= 360.0f) angle_ = std::fmod(angle_, 360.0f);
  gameObject().setLocalRotation(glm::angleAxis(glm::radians(angle_), engine::kUp));
}
