#pragma once
// A diamond pickup worth 1, collected when the rig runs into it.

#include "platform/core/component.h"

class AddDiamond : public engine::Behaviour<AddDiamond> {
 public:
  void onTriggerEnter(engine::Collider& other) override;

 private:
  bool collected_ = false;  // taken once, even if the rig touches it again while it shrinks
};
