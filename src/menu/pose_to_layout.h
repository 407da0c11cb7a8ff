#pragma once
// Lets a tween of a UI panel's object (its local position, in reference pixels)
// move the panel on screen: every frame the object's local x/y becomes the
// position of its RectTransform.

#include "platform/core/component.h"

class PoseToLayout : public engine::Behaviour<PoseToLayout> {
 public:
  void onEnable() override { update(); }
  void update() override;
};
