#pragma once
// The hit-effect pool of a gameplay scene, laid out like the bullet pool. An
// effect is free while inactive and switches itself off when it has finished.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

class ParticlePooler : public engine::Behaviour<ParticlePooler> {
 public:
  static inline engine::Ref<ParticlePooler> instance;  // set when created

  int poolSize = 10;                                       // effects made at start
  engine::Ref<engine::GameObject> particlePrefab;          // the hit-effect template
  std::vector<engine::Ref<engine::GameObject>> particles;  // in creation order
  int currentIndex = 0;                                    // where the next search starts
  int newParticleCount = 10;                               // effects added when the pool runs dry

  engine::GameObject* getParticle();                   // a free effect (inactive) or null
  void playParticleAtPosition(engine::Vec3 position);  // plays a free effect there

  void onCreate() override;
  void start() override;
  void visitRefs(engine::RefVisitor& visit) override;
};
