#pragma once
// The effect holder of a gameplay scene: the templates of the pickup effects.

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class ParticleManager : public engine::Behaviour<ParticleManager> {
 public:
  engine::Ref<engine::GameObject> giftParticle;  // a diamond collected, a gift target broken
  engine::Ref<engine::GameObject> cashParticle;  // a cash pickup collected

  void visitRefs(engine::RefVisitor& visit) override;
};
