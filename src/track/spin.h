#pragma once
// Turns objects about the vertical axis without end, all in step: the pickups of
// a layout share the one Spin on their layout, which works out the turn once a
// frame and gives it to each of them. It owns their rotations; tilt their
// children instead. An object that is not active in the hierarchy is left as it is.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class Spin : public engine::Behaviour<Spin> {
 public:
  float degreesPerSecond = 180.0f;
  std::vector<engine::Ref<engine::GameObject>> turned;  // the objects it turns

  void update() override;
  void visitRefs(engine::RefVisitor& visit) override { visit(turned); }

 private:
  float angle_ = 0.0f;
};
