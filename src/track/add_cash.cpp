/*
 * Pays 50 cash through collectPickup when the player enters the trigger.
 */
#include "track/add_cash.h"

#include "hubs/player_pref_manager.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "track/pickup.h"
#include "track/track_rules.h"

void AddCash::onTriggerEnter(engine::Collider& other) {
  if (collected_ || !isPlayer(other.gameObject())) return;
  // Set before collectPickup, so a later trigger call stops at the check above.
  collected_ = true;
  collectPickup(gameObject(), {&ParticleManager::cashParticle, &PlayerPrefManager::getCash, &PlayerPrefManager::setCash,
                               50, Balance::Cash, -1.0f});
}
