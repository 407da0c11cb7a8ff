#pragma once
// A cash pickup worth 50, collected when the rig runs into it.

#include "platform/core/component.h"

class AddCash : public engine::Behaviour<AddCash> {
 public:
  void onTriggerEnter(engine::Collider& other) override;

 private:
  bool collected_ = false;  // taken once, even if the rig touches it again while it shrinks
};
