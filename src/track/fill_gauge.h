#pragma once
// A bar in the world that shows how full an Image is: each frame its bar
// grows from the left end of `width` to the image's fill amount.

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/image.h"

class FillGauge : public engine::Behaviour<FillGauge> {
 public:
  engine::Ref<engine::Image> source;    // the charge it shows
  engine::Ref<engine::GameObject> bar;  // a unit shape centred on the gauge, scaled here
  float width = 1.0f;                   // of the full bar, in the gauge's units

  void update() override;
  void visitRefs(engine::RefVisitor& visit) override;
};
