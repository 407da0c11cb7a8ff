#pragma once
// Scrolls a side path's texture along its second axis by `value` every second,
// without end, from the moment the path starts.

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class MeshRenderer;
}

class SidePathAnimation : public engine::Behaviour<SidePathAnimation> {
 public:
  engine::Ref<engine::MeshRenderer> material;  // the path whose material scrolls
  float value = 1.0f;                          // texture offset per second

  void start() override;
  void visitRefs(engine::RefVisitor& visit) override;
};
