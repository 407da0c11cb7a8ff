#pragma once
// The bonus level's way out: the rig entering it loads the main menu, with no
// level-complete flow, reward or save.

#include "platform/core/component.h"

class ExitGate : public engine::Behaviour<ExitGate> {
 public:
  void onTriggerEnter(engine::Collider& other) override;
};
