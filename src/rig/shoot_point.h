#pragma once
// A muzzle of the rig: its world position and rotation start a bullet.

#include "platform/core/component.h"

class ShootPoint final : public engine::Behaviour<ShootPoint> {
 public:
  bool straightShot = true;  // true: straight pattern; false: split pattern
};
