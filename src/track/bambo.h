#pragma once
// The bamboo: every bullet takes exactly 1 off its fixed counter of 3; at 0 or
// less its parts fall apart under physics and it is gone 0.5 s later. The rig
// running into it hops back, and the bamboo stops blocking.

#include "platform/core/component.h"
#include "track/iinteracable.h"

class Bambo : public engine::Behaviour<Bambo>, public IInteracable {
 public:
  float Total_Count = 3.0f;  // bullets still needed; the same for every bamboo

  void Interacable() override;  // falls apart now

  void onTriggerEnter(engine::Collider& other) override;
};
