#pragma once
// The guns the rig carries wear the model of the gun chosen in the menu: on its
// first frame, after the gun holder has shown the chosen model with its upgrade
// parts, every gun slot of every gun set gets a copy of that model, and the
// holder's own model is hidden (the slots show it, side by side as the shoot
// points are).
//
// Rules
//  - The shown model is the first active model among the holder's guns (child k
//    of the holder stands for gun k + 1, its model is the gun's first child).
//  - No holder, or a holder with no model shown, leaves the slots empty.
//  - The copies are made once; the behaviour switches itself off afterwards.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class CarriedGuns : public engine::Behaviour<CarriedGuns> {
 public:
  engine::Ref<engine::GameObject> holder;              // the gun holder the chosen model comes from
  std::vector<engine::Ref<engine::GameObject>> slots;  // where each carried gun sits

  void update() override;
  void visitRefs(engine::RefVisitor& visit) override;
};
