/*
 * Derives an upgrade cell's accepted levels from the selected gun, shows them as a label and picks
 * the background from the stored level. The range is written into CellData, where GridManager
 * reads it to judge a drop.
 */
#include "menu/damage_fire_rate_grid.h"

#include "hubs/player_pref_manager.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"

namespace {

// Both ends are inclusive, as in GridManager's range test.
struct AcceptedLevels {
  int minValue, maxValue;
};

// Gun 2's range starts where gun 1's ends: level 8 belongs to both.
bool acceptedFor(int gunNumber, AcceptedLevels& out) {
  if (gunNumber == 1)
    out = {1, 8};
  else if (gunNumber == 2)
    out = {8, 15};
  else
    return false;
  return true;
}

}  // namespace

void DamageFireRateGrid::updateGunBoxLevelText() {
  AcceptedLevels levels{};
  if (!cellData || !acceptedFor(PlayerPrefManager::getCurrentGun(), levels)) return;
  cellData->minValue = levels.minValue;
  cellData->maxValue = levels.maxValue;
  // This rereads the store and overwrites boxLevel, so a new level must be stored before the label
  // is refreshed.
  const int stored = cellData->getMyValue();
  // The range is already set at this point, so a cell without a label still limits its drops.
  if (!damageFireRateText) return;
  // For gun 1, a stored 7 shows "Lvl.1~8" and a stored 8 shows "MAX".
  damageFireRateText->text = stored < levels.maxValue
                                 ? "Lvl." + std::to_string(levels.minValue) + "~" + std::to_string(levels.maxValue)
                                 : "MAX";
}

void DamageFireRateGrid::setDamageFireRateTextAndImage() {
  updateGunBoxLevelText();
  if (!cellData) return;
  const int stored = cellData->getMyValue();
  if (auto* background = gameObject().getComponent<engine::SpriteRenderer>())
    background->sprite = stored < 1 ? damageFireRateImageEmpty : damageFireRateImageColored;
}

void DamageFireRateGrid::onCreate() {
  updateGunBoxLevelText();
  setDamageFireRateTextAndImage();
}

void DamageFireRateGrid::visitRefs(engine::RefVisitor& visit) {
  visit(cellData);
  visit(damageFireRateText);
}
