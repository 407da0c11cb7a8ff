#pragma once
// The TNT charge: bullets take the current damage off its counter; at 0 or
// less it explodes, breaking the walls and bamboo and removing the gift boxes
// and zombies within detectionRadius. It never sets off other TNT.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "track/iinteracable.h"

namespace engine {
class WorldText;
}

class Bomb : public engine::Behaviour<Bomb>, public IInteracable {
 public:
  engine::Ref<engine::WorldText> Text_Total_Count;  // shows the counter
  float Total_Count = 10.0f;                        // damage still needed
  float detectionRadius = 5.0f;                     // blast radius, world units

  void UpdateText();            // explodes at 0 or less, then writes the counter
  void PlayAnimation();         // hit pulse: scale 0.43, then 0.4
  void Interacable() override;  // explodes now
  void DetectObjectsInRange();  // the blast on everything within detectionRadius

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  void visitRefs(engine::RefVisitor& visit) override;
};
