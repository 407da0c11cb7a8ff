/*
 * Counts a charge down and sets off its blast. A bullet contact goes to takeBulletHit, while
 * updateText is where the counter is tested: at 0 or less it calls interact, which plays the cues,
 * strikes the surroundings and then switches the object off.
 */
#include "track/bomb.h"

#include <vector>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/ui/world_text.h"
#include "rig/chase_camera.h"
#include "track/bamboo.h"
#include "track/number_format.h"
#include "track/scale_pulse.h"
#include "track/target_gate.h"
#include "track/track_cues.h"
#include "track/track_rules.h"

void Bomb::start() { updateText(); }

void Bomb::updateText() {
  // Tested from start() too, so a charge placed with a counter of 0 explodes at once. A counter of
  // 0.5 still stands.
  if (totalCount <= 0.0f) interact();
  if (engine::WorldText* label = totalCountText.get()) label->text = formatWhole(totalCount);
}

void Bomb::playAnimation() { pulseScale(gameObject(), {0.43f, 0.1f}, {0.4f, 0.1f}); }

void Bomb::interact() {
  playCue(&SoundManager::tntSound);
  shakeCamera(ChaseCamera::kBlast);
  detectObjectsInRange();
  spawnBlast(gameObject().position());
  // Comes last: the search for objects and the blast effect both use this object's position first.
  gameObject().setActive(false);
}

void Bomb::detectObjectsInRange() {
  engine::Physics* physics = world().findService<engine::Physics>();
  if (!physics) return;
  std::vector<engine::Collider*> hits;
  physics->overlapSphere(gameObject().position(), detectionRadius, hits);
  for (engine::Collider* hit : hits) {
    engine::GameObject& object = hit->gameObject();
    if (object.compareTag("Wall")) {
      // The tag picks the case, but the wall breaks only if the same object also carries a
      // TargetGate.
      if (auto* wall = object.getComponent<TargetGate>()) wall->interact();
    } else if (object.compareTag("Gift") || object.compareTag("Zombie")) {
      // Gifts and zombies are just switched off here; walls and bamboo go through their own
      // interact().
      object.setActive(false);
    } else if (object.compareTag("Bambo")) {
      if (auto* bamboo = object.getComponent<Bamboo>()) bamboo->interact();
    }
  }
}

void Bomb::onTriggerEnter(engine::Collider& other) {
  if (isBullet(other.gameObject())) takeBulletHit(*this, other.gameObject());
}

void Bomb::visitRefs(engine::RefVisitor& visit) { visit(totalCountText); }
