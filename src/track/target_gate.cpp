/*
 * Wears a wall down by bullet damage and breaks it, either at the end of its counter or when the
 * rig runs in. Both ways go through interact, which swaps the walls at once and leaves the rest to
 * clearRubble after a delay; giveCash carries the difference between them.
 */
#include "track/target_gate.h"

#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/tween_animation.h"
#include "platform/tween/tweens.h"
#include "platform/ui/world_text.h"
#include "rig/chase_camera.h"
#include "track/number_format.h"
#include "track/track_cues.h"
#include "track/track_rules.h"

namespace {
constexpr float kRubbleSeconds = 0.4f;  // the broken wall shows this long
}

void TargetGate::start() {
  giveCash = true;
  updateText();
}

void TargetGate::updateText() {
  // A wall that starts at 0 or less breaks as soon as start runs.
  if (totalCount <= 0.0f) {
    giveCash = true;
    interact();
  }
  if (engine::WorldText* label = totalCountText.get()) label->text = formatWhole(totalCount);
}

void TargetGate::interact() {
  if (auto* collider = gameObject().getComponent<engine::BoxCollider>()) collider->setEnabled(false);
  if (auto* animation = gameObject().getComponent<engine::TweenAnimation>()) animation->kill();
  if (engine::WorldText* label = totalCountText.get()) label->gameObject().setActive(false);
  if (unbreakable) unbreakable->setActive(false);
  if (breakable) breakable->setActive(true);
  playCue(&SoundManager::stoneSound);
  shakeCamera(ChaseCamera::kWallBreak);
  engine::Ref<TargetGate> self = this;
  engine::Tweens::of(world()).delayedCall(*this, kRubbleSeconds, [self] {
    // The wall may be gone before the delay ends, hence the Ref.
    if (self) self->clearRubble();
  });
}

void TargetGate::clearRubble() {
  if (breakable) breakable->setActive(false);
  if (!giveCash || !cash) return;
  cash->setActive(true);
  // The cash hangs still while kinematic; clearing the flag lets physics move it.
  if (auto* body = cash->getComponent<engine::Rigidbody>()) body->isKinematic = false;
}

void TargetGate::onTriggerEnter(engine::Collider& other) {
  engine::GameObject& entered = other.gameObject();
  if (isBullet(entered)) {
    answerHit(entered, currentDamage(), unbreakable.get());
    // With 10 left and 4 damage a bullet, the counter goes 6, 2, -2, and the third bullet breaks
    // the wall.
    totalCount -= currentDamage();
    updateText();
    consumeUnlessPiercing(entered);
  } else if (isPlayer(entered)) {
    giveCash = false;
    interact();
    hopBack();
  }
}

void TargetGate::visitRefs(engine::RefVisitor& visit) {
  visit(totalCountText);
  visit(unbreakable);
  visit(breakable);
  visit(cash);
}
