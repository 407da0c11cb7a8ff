#pragma once
// The final trigger of a track: completes the mission and, once the gun level
// has reached the top of the last gun unlocked, unlocks the next gun. Its
// sprite is green when the target is met, red otherwise.

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class WorldText;
}

class FinalTrigger : public engine::Behaviour<FinalTrigger> {
 public:
  int gunMaxValue = 8;                  // the gun level that unlocks the next gun
  engine::Ref<engine::WorldText> text;  // shows gunMaxValue

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  void visitRefs(engine::RefVisitor& visit) override;

 private:
  void setFinalTrigger();  // the target from the unlocked guns, and the colour
};
