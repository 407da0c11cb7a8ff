/*
 * Carries one gun's levels from the store to its fields on enabling, shows parts by the
 * damage/fire-rate level alone, and writes both levels back on disabling.
 */
#include "menu/upgrade_gun.h"

#include <cstddef>

#include "hubs/player_pref_manager.h"
#include "menu/grid_manager.h"
#include "menu/set_current_gun.h"
#include "platform/core/world.h"

int UpgradeGun::getGunDamageFireRate() {
  gunDamageFireRate = PlayerPrefManager::getGunDamageFireRate(gunIndex);
  return gunDamageFireRate;
}

int UpgradeGun::getGunRange() {
  gunRange = PlayerPrefManager::getGunRange(gunIndex);
  return gunRange;
}

void UpgradeGun::setGunDamageFireRate(int myValue) {
  // With a cap of 8, a stored 8 still accepts a write, even of 9; a stored 9 then refuses every
  // later one, lower values included.
  if (PlayerPrefManager::getGunDamageFireRate(gunIndex) > maxValue) return;
  PlayerPrefManager::setGunDamageFireRate(gunIndex, myValue);
  PlayerPrefManager::save();
}

void UpgradeGun::setGunRange(int myValue) {
  if (PlayerPrefManager::getGunRange(gunIndex) > maxValue) return;
  PlayerPrefManager::setGunRange(gunIndex, myValue);
  PlayerPrefManager::save();
}

void UpgradeGun::upgrade(int totalObjectUpgrade) {
  // The index is compared as a signed number, so a negative level hides every part.
  for (std::size_t i = 0; i < gameObjects.size(); ++i)
    if (engine::GameObject* part = gameObjects[i].get())
      part->setActive(static_cast<long long>(i) < totalObjectUpgrade);
}

void UpgradeGun::setCurrentGun(int number) {
  // Stored first, because applyCurrentGun reads the choice back from the store.
  PlayerPrefManager::setCurrentGun(number);
  // The choice shows at once: the holder's model and gun level, the upgrade cells' boxes.
  if (auto* holder = gameObject().getComponentInParent<::SetCurrentGun>()) holder->applyCurrentGun();
  if (GridManager* grid = GridManager::instance.get()) grid->gunChanged();
  PlayerPrefManager::save();  // on disk when the frame ends, as every press
}

void UpgradeGun::onEnable() {
  getGunDamageFireRate();
  getGunRange();
  upgrade(getGunDamageFireRate());
}

void UpgradeGun::onDisable() {
  world().log().debug("Save GunValue");
  // The getter reads the store again, so a value set only in the field is overwritten, not saved.
  setGunDamageFireRate(getGunDamageFireRate());
  setGunRange(getGunRange());
}

void UpgradeGun::visitRefs(engine::RefVisitor& visit) { visit(gameObjects); }
