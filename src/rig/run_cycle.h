#pragma once
// A figure's limbs, moved as its animator says: while "Running" the legs and
// arms swing against each other and the body bobs twice a stride; at rest the
// arms reach forward (holding the guns) and the body breathes. A figure with
// no animator walks all the time (a zombie's shuffle).

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Animator;
}

class RunCycle : public engine::Behaviour<RunCycle> {
 public:
  float stridesPerSecond = 1.6f;
  engine::Ref<engine::Animator> animator;  // whose last trigger picks the pose; none: always walking
  engine::Ref<engine::GameObject> body;    // bobs: head, chest and arms
  engine::Ref<engine::GameObject> leftLeg, rightLeg, leftArm, rightArm;  // swing about their tops

  void update() override;
  void visitRefs(engine::RefVisitor& visit) override;

 private:
  void swing(float running, float breath);
  float phase_ = 0.0f;    // of the stride, in radians
  float running_ = 0.0f;  // eases between 0 (at rest) and 1 (running)
};
