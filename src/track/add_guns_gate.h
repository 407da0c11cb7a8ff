#pragma once
// An add-gun gate: every bullet that hits it is caught (even piercing ones),
// counted into the level's stored addGun and shown filling its magazine. At six
// bullets, or when the rig touches it, it hops aside and flies after the gun
// drop point over the running rig, catching no more bullets; on arrival it buys a
// gun when addGun holds enough bullets.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace engine {
class WorldText;
}

class AddGunsGate final : public engine::Behaviour<AddGunsGate> {
 public:
  engine::Ref<engine::WorldText> totalCountText;         // shows the count
  engine::Ref<engine::GameObject> target;                // where it flies; the registry's addGunPosition
  engine::Ref<engine::GameObject> magazine;              // turns 30 degrees further per hit
  std::vector<engine::Ref<engine::GameObject>> bullets;  // shown one per hit, in order
  float totalCount = 0.0f;                               // bullets counted by this gate
  int magazineBullet = 0;                                // next magazine bullet to show

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  void visitRefs(engine::RefVisitor& visit) override;
  bool flying() const { return flying_; }  // launched: on its way to the table

 private:
  void updateText();         // saves the store, launches at six, writes the count
  void magazineAnimation();  // turns the magazine and shows the next bullet
  void startAnimation();     // fly to Target (a hop aside first when the rig touched it), then arrive
  void flyToTarget(float seconds);
  void arrive();

  bool flying_ = false;  // launched once; a second launch would fly twice
};
