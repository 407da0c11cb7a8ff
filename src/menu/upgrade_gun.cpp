#include "menu/upgrade_gun.h"

#include <cstddef>

#include "flow/player_pref_manager.h"
#include "guns/set_current_gun.h"
#include "menu/grid_manager.h"
#include "platform/core/world.h"

int UpgradeGun::GetGunDF() {
  GunDF = PlayerPrefManager::GetGunDamageFireRate(GunIndex);
  return GunDF;
}

int UpgradeGun::GetGunR() {
  GunR = PlayerPrefManager::GetGunRange(GunIndex);
  return GunR;
}

void UpgradeGun::SetGunDF(int myValue) {
  if (PlayerPrefManager::GetGunDamageFireRate(GunIndex) > maxValue) return;
  PlayerPrefManager::SetGunDamageFireRate(GunIndex, myValue);
  PlayerPrefManager::Save();
}

void UpgradeGun::SetGunR(int myValue) {
  if (PlayerPrefManager::GetGunRange(GunIndex) > maxValue) return;
  PlayerPrefManager::SetGunRange(GunIndex, myValue);
  PlayerPrefManager::Save();
}

void UpgradeGun::Upgrade(int Total_Obj_Upgrade) {
  for (std::size_t i = 0; i < GameObjects.size(); ++i)
    if (engine::GameObject* part = GameObjects[i].get())
      part->setActive(static_cast<long long>(i) < Total_Obj_Upgrade);
}

void UpgradeGun::SetCurrentGun(int Number) {
  PlayerPrefManager::SetCurrentGun(Number);
  // The choice shows at once: the holder's model and gun level, the upgrade cells' ranges.
  if (auto* holder = gameObject().getComponentInParent<::SetCurrentGun>()) holder->_SetCurrentGun();
  if (GridManager* grid = GridManager::Instance.get()) grid->gunChanged();
}

void UpgradeGun::onEnable() {
  GetGunDF();
  GetGunR();
  Upgrade(GetGunDF());
}

void UpgradeGun::onDisable() {
  world().log().info("Save GunValue");
  SetGunDF(GetGunDF());
  SetGunR(GetGunR());
}

void UpgradeGun::visitRefs(engine::RefVisitor& visit) { visit(GameObjects); }
