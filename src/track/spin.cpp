#include "track/spin.h"

#include <cmath>
#include <cstring>

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace {

// The pickups of a layout come to life together and turn in step: the turn made for
// the last angle, the same to the bit, serves the next pickup of the frame as well.
struct LastTurn {
  float degrees;
  engine::Quat turn;
};
LastTurn lastTurn{0.0f, glm::angleAxis(0.0f, engine::kUp)};

engine::Quat turnAboutUp(float degrees) {
  if (std::memcmp(&degrees, &lastTurn.degrees, sizeof degrees) != 0)
    lastTurn = {degrees, glm::angleAxis(glm::radians(degrees), engine::kUp)};
  return lastTurn.turn;
}

}  // namespace

// The angle wraps only once it passes a whole turn, and the turn about the vertical is
// made directly: a level's pickups spin every frame.
void Spin::update() {
  angle_ += degreesPerSecond * world().clock().deltaTime;
  if (std::abs(angle_) >= 360.0f) angle_ = std::fmod(angle_, 360.0f);
  gameObject().setLocalRotation(turnAboutUp(angle_));
}
