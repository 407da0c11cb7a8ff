/*
 * A damage counter that pays out one gift when it runs out. Bullet triggers hand the gift to
 * takeBulletHit, updateText bursts it once the counter is at 0 or less, and interact does the
 * bursting and the reward.
 */
#include "track/gift.h"

#include "hubs/player_pref_manager.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/ui/world_text.h"
#include "track/number_format.h"
#include "track/saturating.h"
#include "track/scale_pulse.h"
#include "track/track_cues.h"
#include "track/track_rules.h"

void Gift::start() { updateText(); }

void Gift::updateText() {
  if (totalCount <= 0.0f) interact();
  if (engine::WorldText* label = totalCountText.get()) label->text = formatWhole(totalCount);
}

void Gift::playAnimation() { pulseScale(gameObject(), {0.47f, 0.1f}, {0.45f, 0.1f}); }

void Gift::interact() {
  spawnEffect(&ParticleManager::giftParticle, gameObject().position());
  gameObject().setActive(false);
  // The sum is capped, so a stored count already at the largest int stays there instead of
  // wrapping negative.
  PlayerPrefManager::setGift(saturatingAdd(PlayerPrefManager::getGift(), 1));
}

void Gift::onTriggerEnter(engine::Collider& other) {
  if (isBullet(other.gameObject())) takeBulletHit(*this, other.gameObject());
}

void Gift::visitRefs(engine::RefVisitor& visit) { visit(totalCountText); }
