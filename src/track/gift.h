#pragma once
// The gift box: bullets take the current damage off its counter; at 0 or less
// it bursts and the player holds one more gift. The rig passes it untouched.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "track/interactable.h"

namespace engine {
class WorldText;
}

class Gift : public engine::Behaviour<Gift>, public Interactable {
 public:
  engine::Ref<engine::WorldText> totalCountText;  // shows the counter
  float totalCount = 10.0f;                       // damage still needed

  void updateText();         // bursts at 0 or less, then writes the counter
  void playAnimation();      // hit pulse: scale 0.47, then 0.45
  void interact() override;  // bursts now: effect, hidden, +1 stored gift (not saved)

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  void visitRefs(engine::RefVisitor& visit) override;
};
