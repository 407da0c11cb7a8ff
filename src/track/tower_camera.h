#pragma once
// Switches the tower's second camera on when the rig enters; it stays on.

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class TowerCamera : public engine::Behaviour<TowerCamera> {
 public:
  engine::Ref<engine::GameObject> towerCamera;  // the second camera

  void onTriggerEnter(engine::Collider& other) override;
  void visitRefs(engine::RefVisitor& visit) override;
};
