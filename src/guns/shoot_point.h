#pragma once
// A muzzle of the rig: its world position and rotation start a bullet.

#include "platform/core/component.h"

class Shoot_Point : public engine::Behaviour<Shoot_Point> {
 public:
  bool StraightShot = true;  // true: straight pattern; false: split pattern
};
