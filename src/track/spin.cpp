#include "track/spin.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace {

// Whether the object and its parents up to `top` are active: the Spin runs, so
// its own object and those above it are.
bool activeUpTo(const engine::GameObject& object, const engine::GameObject& top) {
  for (const engine::GameObject* o = &object; o && o != &top; o = o->parent())
    if (!o->activeSelf()) return false;
  return true;
}

}  // namespace

// The angle wraps only once it passes a whole turn, and the turn about the vertical is
// made directly.
void Spin::update() {
  angle_ += degreesPerSecond * world().clock().deltaTime;
  if (std::abs(angle_) >= 360.0f) angle_ = std::fmod(angle_, 360.0f);
  const engine::Quat turn = glm::angleAxis(glm::radians(angle_), engine::kUp);
  for (const engine::Ref<engine::GameObject>& object : turned)
    if (object && activeUpTo(*object, gameObject())) object->setLocalRotation(turn);
}
