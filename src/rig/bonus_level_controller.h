#pragma once
// Steering of the bonus-level rig: fixed bounds, and the running animation
// starts with the mission.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "rig/steering.h"

namespace engine {
class Animator;
}

class BonusLevelController final : public engine::Behaviour<BonusLevelController> {
 public:
  float inputSpeed = 1.0f;  // steering gain (design time)
  float minClampX = -0.8f;  // fixed bounds (design time)
  float maxClampX = 0.8f;
  engine::Ref<engine::Animator> character;  // the character's animator
  bool canControl = false;                  // steering on

  void start() override;
  void update() override;
  void visitRefs(engine::RefVisitor& visit) override;

 private:
  void onMissionStart();
  void onMissionComplete();
  void handleInput();
  void moveObject(SteeringInput horizontalInput);
};
