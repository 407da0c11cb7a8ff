/*
 * Wears a tower down by bullet damage until it collapses, while the rig reaching it completes the
 * mission. Every bullet goes through updateText, which checks for the collapse before it writes
 * the counter.
 */
#include "track/tower.h"

#include "hubs/mission.h"
#include "hubs/player_pref_manager.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/world_text.h"
#include "rig/chase_camera.h"
#include "track/number_format.h"
#include "track/track_cues.h"
#include "track/track_rules.h"

void Tower::start() {
  // Scaled before the first check: 50 with a stored value of 3 needs 150 damage, and a product of
  // 0 collapses the tower at once.
  totalCount *= static_cast<float>(PlayerPrefManager::getLastNewGun());
  updateText();
}

void Tower::updateText() {
  if (totalCount <= 0.0f) collapse();
  if (engine::WorldText* label = totalCountText.get()) label->text = formatWhole(totalCount);
}

// The first child is the part that disappears, the second the base whose body is released;
// the counter goes with the top, so no negative number hangs over the rubble.
void Tower::collapse() {
  engine::GameObject* top = gameObject().child(0);
  // The top's active state tells whether the tower has already fallen, so sound and shake play
  // once. It has to be read before the top is switched off below.
  if (top && top->activeSelf()) {
    playCue(&SoundManager::towerFall);
    shakeCamera(ChaseCamera::kTowerFall);
  }
  if (auto* collider = gameObject().getComponent<engine::BoxCollider>()) collider->setEnabled(false);
  if (engine::WorldText* label = totalCountText.get()) label->gameObject().setActive(false);
  if (top) top->setActive(false);
  if (engine::GameObject* base = gameObject().child(1))
    if (auto* body = base->getComponent<engine::Rigidbody>()) body->isKinematic = false;
}

void Tower::onTriggerEnter(engine::Collider& other) {
  engine::GameObject& entered = other.gameObject();
  if (isBullet(entered)) {
    answerHit(entered, currentDamage(), gameObject().child(0));
    totalCount -= currentDamage();
    updateText();
    consumeUnlessPiercing(entered);
  } else if (isPlayer(entered)) {
    completeMission();
  }
}

void Tower::visitRefs(engine::RefVisitor& visit) { visit(totalCountText); }
