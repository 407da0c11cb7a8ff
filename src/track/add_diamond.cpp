#include "track/add_diamond.h"

#include "flow/player_pref_manager.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "track/pickup.h"
#include "track/track_rules.h"

void AddDiamond::onTriggerEnter(engine::Collider& other) {
  if (collected_ || !IsPlayer(other.gameObject())) return;
  collected_ = true;
  CollectPickup(gameObject(), {&ParticleManager::gift_Particle, &PlayerPrefManager::GetDiamond,
                               &PlayerPrefManager::SetDiamond, 1, Balance::Diamonds, 1.0f});
}
