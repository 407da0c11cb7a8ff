#pragma once
// The bamboo: every bullet takes exactly 1 off its fixed counter of 3; at 0 or
// less it breaks: it stops blocking at once, its parts fall apart under physics
// and it is gone 0.5 s later. The rig running into a standing bamboo hops back,
// and the bamboo stops blocking.

#include "platform/core/component.h"
#include "track/interactable.h"

class Bamboo : public engine::Behaviour<Bamboo>, public Interactable {
 public:
  float totalCount = 3.0f;  // bullets still needed; the same for every bamboo

  void interact() override;  // falls apart now

  void onTriggerEnter(engine::Collider& other) override;

 private:
  bool broken_ = false;  // final: nothing brings it back
};
