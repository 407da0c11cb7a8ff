#pragma once
// A speed zone on the track: while the rig is inside, it moves to endPoint's z
// at `time` units per second; leaving the zone restores the normal run.

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "track/movement_type.h"

class ChangePlayerSpeed : public engine::Behaviour<ChangePlayerSpeed> {
 public:
  MovementType movementType = MovementType::Forward;
  engine::Ref<engine::GameObject> endPoint;  // the z the rig is moved to
  float time = 5.0f;                         // units per second

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  void visitRefs(engine::RefVisitor& visit) override;
};
