#include "track/add_cash.h"

#include "flow/player_pref_manager.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "track/pickup.h"
#include "track/track_rules.h"

void AddCash::onTriggerEnter(engine::Collider& other) {
  if (collected_ || !IsPlayer(other.gameObject())) return;
  collected_ = true;
  CollectPickup(gameObject(), {&ParticleManager::Cash_Particle, &PlayerPrefManager::GetCash,
                               &PlayerPrefManager::SetCash, 50, Balance::Cash, -1.0f});
}
