#pragma once
// The tree: the rig running into it hops back. Bullets pass through untouched.

#include "platform/core/component.h"

class Tree : public engine::Behaviour<Tree> {
 public:
  void onTriggerEnter(engine::Collider& other) override;
};
