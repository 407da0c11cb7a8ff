/*
 * Turns the stored gun choice into one visible model and a stored shooting row, once at start and
 * again whenever UpgradeGun::setCurrentGun has stored a new choice.
 */
#include "menu/set_current_gun.h"

#include <string>

#include "hubs/gun_ladder.h"
#include "hubs/player_pref_manager.h"
#include "menu/upgrade_gun.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

void SetCurrentGun::applyCurrentGun() {
  engine::GameObject& holder = gameObject();
  const int g = PlayerPrefManager::getCurrentGun();
  // With three children, 3 picks child 2 and 4 picks none; the lower bound keeps 0 from wrapping
  // to a huge index.
  engine::GameObject* chosen = g >= 1 && static_cast<std::size_t>(g) <= holder.childCount()
                                   ? holder.child(static_cast<std::size_t>(g) - 1)
                                   : nullptr;
  UpgradeGun* gun = chosen ? chosen->getComponent<UpgradeGun>() : nullptr;
  if (!gun || !chosen->child(0)) {
    world().log().error("SetCurrentGun: CurrentGun " + std::to_string(g) + " has no gun with a model among the " +
                        std::to_string(holder.childCount()) + " guns of " + holder.name() +
                        "; the models and the gun level stay as they are");
    return;
  }
  // Hiding starts only after the chosen model is known to exist, so a bad choice can't blank the
  // holder.
  for (engine::GameObject* child : holder.children())
    if (engine::GameObject* model = child->child(0)) model->setActive(false);
  chosen->child(0)->setActive(true);
  PlayerPrefManager::setPowerUpLevel(GunLadder::rowOf(g, gun->getGunDamageFireRate()));
}

void SetCurrentGun::start() { applyCurrentGun(); }
