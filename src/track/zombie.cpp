/*
 * Takes 1 off the counter per bullet and leaves it to updateText() to start the fall, which
 * fallen_ limits to a single run. The rig's contact does not touch the counter.
 */
#include "track/zombie.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/tween/tweens.h"
#include "platform/ui/world_text.h"
#include "track/number_format.h"
#include "track/obstacle.h"
#include "track/track_cues.h"
#include "track/track_rules.h"

void Zombie::start() { updateText(); }

namespace {
constexpr float kFallDegrees = 85.0f;  // about its feet, away from the rig
}

void Zombie::updateText() {
  if (totalCount <= 0.0f) fall();
  if (engine::WorldText* label = totalCountText.get()) label->text = formatWhole(totalCount);
}

void Zombie::fall() {
  // updateText() calls this at every count of 0 or less, so a bullet taking 0 to -1 would
  // otherwise start a second rotation and timer.
  if (fallen_) return;
  fallen_ = true;
  stopBlocking(gameObject());
  if (engine::WorldText* label = totalCountText.get()) label->gameObject().setActive(false);
  engine::Tweens& tweens = engine::Tweens::of(world());
  tweens.rotate(gameObject(), {kFallDegrees, 0.0f, 0.0f}, kFallSeconds).setEase(engine::Ease::InQuad);
  engine::Ref<engine::GameObject> self = &gameObject();
  // Deactivation waits exactly as long as the rotation takes, so the zombie vanishes when it has
  // finished falling.
  tweens.delayedCall(*this, kFallSeconds, [self] {
    if (self) self->setActive(false);
  });
}

void Zombie::onTriggerEnter(engine::Collider& other) {
  engine::GameObject& entered = other.gameObject();
  if (isBullet(entered)) {
    // Once falling, the zombie shows no number or shake, but the bullet is still used up below.
    if (!fallen_) answerHit(entered, 1.0f, gameObject().findChild("Figure"));
    totalCount -= 1.0f;
    updateText();
    consumeBullet(entered);
  } else if (isPlayer(entered)) {
    hopBack();
    stopBlocking(gameObject());
  }
}

void Zombie::visitRefs(engine::RefVisitor& visit) { visit(totalCountText); }
