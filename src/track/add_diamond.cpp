/*
 * Pays one diamond through collectPickup when the player enters the trigger.
 */
#include "track/add_diamond.h"

#include "hubs/player_pref_manager.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "track/pickup.h"
#include "track/track_rules.h"

void AddDiamond::onTriggerEnter(engine::Collider& other) {
  if (collected_ || !isPlayer(other.gameObject())) return;
  // Set before the payout, so a later trigger call leaves the stored diamonds alone.
  collected_ = true;
  collectPickup(gameObject(), {&ParticleManager::giftParticle, &PlayerPrefManager::getDiamond,
                               &PlayerPrefManager::setDiamond, 1, Balance::Diamonds, 1.0f});
}
