#pragma once
// The breakable wall. Bullets take the current damage off its counter; at 0 or
// less it breaks: the intact wall goes, the broken one shows for 0.4 s, then the
// cash behind it drops out. The rig running into it breaks it too, hops back,
// and the cash stays hidden.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "track/interactable.h"

namespace engine {
class GameObject;
class WorldText;
}  // namespace engine

class TargetGate : public engine::Behaviour<TargetGate>, public Interactable {
 public:
  engine::Ref<engine::WorldText> totalCountText;  // shows the counter
  float totalCount = 10.0f;                       // damage still needed
  engine::Ref<engine::GameObject> unbreakable;    // the intact wall
  engine::Ref<engine::GameObject> breakable;      // the broken wall, hidden until it breaks
  engine::Ref<engine::GameObject> cash;           // the reward, hidden, with a kinematic body
  bool giveCash = true;                           // false once the rig broke the wall

  void updateText();         // breaks at 0 or less, then writes the counter
  void interact() override;  // breaks the wall now

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  void visitRefs(engine::RefVisitor& visit) override;

 private:
  void clearRubble();
};
