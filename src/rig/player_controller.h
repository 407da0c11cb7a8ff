#pragma once
// Steering of the gameplay rig: drags move it along world x between bounds that
// depend on how many gun sets are active. On from mission start to completion;
// the gun table switches it off while the rig stands there.

#include "platform/core/component.h"
#include "rig/steering.h"

class PlayerController final : public engine::Behaviour<PlayerController> {
 public:
  float inputSpeed = 1.0f;  // steering gain (design time)
  float minClampX = -0.8f;  // recomputed from the gun count every steered frame
  float maxClampX = 0.8f;
  bool canControl = false;  // steering on

  void start() override;
  void update() override;

 private:
  void onMissionStart();
  void onMissionComplete();
  void handleInput();
  void moveObject(SteeringInput horizontalInput);
  void checkActiveGuns();
};
