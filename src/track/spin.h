#pragma once
// turns its object about the vertical axis without end: the pickups' spin.
// It owns the object's rotation; tilt the children instead.

#include "platform/core/component.h"

class Spin : public engine::Behaviour<Spin> {
 public:
  float degreesPerSecond = 180.0f;

  void update() override;

 private:
  float angle_ = 0.0f;
};
