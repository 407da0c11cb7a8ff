/*
 * Keeps the view's world x in x_ and rebuilds the local position from it every frame. update()
 * eases and clamps x_, ages the shake, then calls place(), which adds the wobble without feeding
 * it back into x_.
 */
#include "rig/chase_camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/view.h"

namespace {

constexpr float kTwoPi = 6.2831853f;

// Looking from the chase offset at the chase aim, level with the horizon.
engine::Quat chaseRotation() {
  const engine::Vec3 forward = glm::normalize(engine::kChaseAim - engine::kChaseOffset);
  const engine::Vec3 right = glm::normalize(glm::cross(engine::kUp, forward));
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

}  // namespace

void ChaseCamera::onCreate() { instance = this; }

void ChaseCamera::start() {
  if (const engine::GameObject* rig = gameObject().parent()) x_ = kFollow * rig->position().x;
  gameObject().setLocalRotation(chaseRotation());
  place();
}

void ChaseCamera::update() {
  const float dt = world().clock().deltaTime;
  if (const engine::GameObject* rig = gameObject().parent()) {
    const float x = rig->position().x;
    // The exponential makes the easing independent of frame rate: 0.3 seconds close about 63% of
    // the gap, however many frames they take.
    x_ += (kFollow * x - x_) * (1.0f - std::exp(-dt / kLagSeconds));
    // This also limits the resting place: with the rig at x = 3 the target is 1.8, but x_ stops at
    // 2.1.
    x_ = std::clamp(x_, x - kMostLag, x + kMostLag);
  }
  shakeAge_ += dt;
  place();
}

void ChaseCamera::shake(CameraShake shake) {
  // Compares with what is left of the running shake: 0.3 halfway through counts as 0.15, so 0.12
  // is ignored and 0.25 takes over.
  const float left = shake_.seconds > 0.0f ? std::max(0.0f, 1.0f - shakeAge_ / shake_.seconds) : 0.0f;
  if (shake.strength < shake_.strength * left) return;
  shake_ = shake;
  shakeAge_ = 0.0f;
}

// Two wobbles at unrelated rates, across and up, fading with the square of the time left.
void ChaseCamera::place() {
  engine::Vec3 local = engine::kChaseOffset;
  if (const engine::GameObject* rig = gameObject().parent()) local.x += x_ - rig->position().x;
  // Also false while seconds is 0, which keeps the division below from dividing by zero.
  if (shakeAge_ < shake_.seconds) {
    const float left = 1.0f - shakeAge_ / shake_.seconds;
    const float reach = shake_.strength * left * left;
    local +=
        engine::Vec3(std::sin(kTwoPi * 19.0f * shakeAge_), std::sin(kTwoPi * 27.0f * shakeAge_ + 1.3f), 0.0f) * reach;
  }
  gameObject().setLocalPosition(local);
}

void shakeCamera(CameraShake shake) {
  if (ChaseCamera* camera = ChaseCamera::instance.get()) camera->shake(shake);
}
