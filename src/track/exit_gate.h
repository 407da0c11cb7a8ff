#pragma once
// The bonus level's way out: the rig entering it loads the main menu, with no
// level-complete flow, reward or save; with a tally, the tally first shows
// what the level paid and loads the menu itself.

#include "platform/core/component.h"
#include "platform/core/ref.h"

class BonusTally;

class ExitGate : public engine::Behaviour<ExitGate> {
 public:
  engine::Ref<BonusTally> tally;  // none: straight to the menu

  void onTriggerEnter(engine::Collider& other) override;
  void visitRefs(engine::RefVisitor& visit) override;
};
