#pragma once
// A trail drawn behind a moving object while the component is enabled.

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class Trail : public Behaviour<Trail> {
 public:
  float time = 0.2f;   // seconds a point of the trail stays visible
  float width = 0.1f;  // world units at the head
  Vec4 colour{1.0f, 0.9f, 0.4f, 1.0f};
};

}  // namespace engine
