#pragma once
// The TNT charge: bullets take the current damage off its counter; at 0 or
// less it explodes, breaking the walls and bamboo and removing the gift boxes
// and zombies within detectionRadius. It never sets off other TNT.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "track/interactable.h"

namespace engine {
class WorldText;
}

class Bomb : public engine::Behaviour<Bomb>, public Interactable {
 public:
  engine::Ref<engine::WorldText> totalCountText;  // shows the counter
  float totalCount = 10.0f;                       // damage still needed
  float detectionRadius = 5.0f;                   // blast radius, world units

  void updateText();            // explodes at 0 or less, then writes the counter
  void playAnimation();         // hit pulse: scale 0.43, then 0.4
  void interact() override;     // explodes now
  void detectObjectsInRange();  // the blast on everything within detectionRadius

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  void visitRefs(engine::RefVisitor& visit) override;
};
