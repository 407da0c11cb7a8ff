#pragma once
// The zombie: every bullet takes exactly 1 off its counter and is used up,
// piercing or not; at 0 or less it leaves the path at once (its counter hidden,
// nothing more blocks or takes bullets) and falls over backwards, gone
// kFallSeconds later. The rig running into it hops back, and the zombie stops
// blocking.

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class WorldText;
}

class Zombie : public engine::Behaviour<Zombie> {
 public:
  engine::Ref<engine::WorldText> totalCountText;  // shows the counter
  float totalCount = 3.0f;                        // bullets still needed
  static constexpr float kFallSeconds = 0.4f;

  void updateText();  // hides the zombie at 0 or less, then writes the counter

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  void visitRefs(engine::RefVisitor& visit) override;

 private:
  void fall();
  bool fallen_ = false;
};
