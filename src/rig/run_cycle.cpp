#include "rig/run_cycle.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/animator.h"

namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kLegSwing = 38.0f;  // degrees either way
constexpr float kArmSwing = 10.0f;  // the arms hold guns: a small sway
constexpr float kArmsForward = -80.0f;
constexpr float kBob = 0.07f;  // units at each footfall
constexpr float kEase = 6.0f;  // how fast the pose changes between rest and run, per second

// A turn about x alone, made directly: four limbs of every figure, every frame.
void pitch(engine::GameObject* limb, float degrees) {
  if (limb) limb->setLocalRotation(glm::angleAxis(glm::radians(degrees), engine::kRight));
}

// The legs swing by the same angle either way: one sine and cosine of the half
// angle turn both, the very quaternions angleAxis makes of +degrees and -degrees.
void pitchApart(engine::GameObject* forward, engine::GameObject* back, float degrees) {
  const float half = glm::radians(degrees) * 0.5f;
  const float sine = std::sin(half);
  const float cosine = std::cos(half);
  if (forward) forward->setLocalRotation(engine::Quat(cosine, engine::kRight * sine));
  if (back) back->setLocalRotation(engine::Quat(cosine, engine::kRight * -sine));
}

}  // namespace

void RunCycle::update() {
  const float dt = world().clock().deltaTime;
  const engine::Animator* pose = animator.get();
  const float target = !pose || pose->lastTrigger() == "Running" ? 1.0f : 0.0f;
  running_ += std::clamp(target - running_, -kEase * dt, kEase * dt);
  phase_ += kTwoPi * stridesPerSecond * dt;
  if (std::abs(phase_) >= kTwoPi) phase_ = std::fmod(phase_, kTwoPi);
  // A runner at full stride does not breathe: its weight in the bob is 0.
  const float breath =
      running_ == 1.0f ? 0.0f : 0.5f + 0.5f * std::sin(static_cast<float>(world().clock().time) * 2.5f);
  swing(running_, breath);
}

void RunCycle::swing(float running, float breath) {
  const float phase = phase_;
  const float stride = std::sin(phase) * running;
  const float lift = std::abs(std::cos(phase));
  pitchApart(leftLeg.get(), rightLeg.get(), kLegSwing * stride);
  pitch(leftArm.get(), kArmsForward - kArmSwing * stride);
  pitch(rightArm.get(), kArmsForward + kArmSwing * stride);
  if (engine::GameObject* chest = body.get()) {
    const float bob = kBob * running * lift + 0.015f * breath * (1.0f - running);
    engine::Vec3 p = chest->localPosition();
    p.y = bob;
    chest->setLocalPosition(p);
  }
}

void RunCycle::visitRefs(engine::RefVisitor& visit) {
  visit(animator);
  visit(body);
  visit(leftLeg);
  visit(rightLeg);
  visit(leftArm);
  visit(rightArm);
}
