#pragma once
// The flying-cash effect of the level-complete screen: when its object first
// starts, the icon grows to full size, waits 0.5 s, flies to targetPosition and
// then snaps back to the place and scale it started from.

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

class CashAnimation : public engine::Behaviour<CashAnimation> {
 public:
  engine::Ref<engine::GameObject> targetPosition;  // where the icon flies to
  float duration = 1.0f;                           // the flight, seconds
  float durationForScale = 0.3f;                   // the grow-in, seconds
  engine::Vec3 initialPosition{0.0f};              // world position, remembered at start
  engine::Vec3 initialScale{1.0f};                 // local scale, remembered at start

  void playAnimation();  // grow in, wait, fly, snap back

  void start() override;
  void visitRefs(engine::RefVisitor& visit) override;

 private:
  void fly();
  void snapBack();
};
