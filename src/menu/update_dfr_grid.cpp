/*
 * Derives an upgrade cell's accepted level range from the selected gun, and its label and
 * background from the level stored in the cell.
 */
#include "menu/update_dfr_grid.h"

#include "flow/player_pref_manager.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"

namespace {

struct AcceptedLevels {
  int minValue, maxValue;
};

// Gun 2's range starts where gun 1's ends: level 8 belongs to both.
bool acceptedFor(int gunNumber, AcceptedLevels& out) {
  if (gunNumber == 1) out = {1, 8};
  else if (gunNumber == 2) out = {8, 15};
  else return false;
  return true;
}

}  // namespace

void UpdateDFRGrid::UpdateGunBoxLevelText() {
  AcceptedLevels levels{};
  // A gun other than 1 or 2 leaves the previous range and label in place.
  if (!cellData || !acceptedFor(PlayerPrefManager::GetCurrentGun(), levels)) return;
  cellData->minValue = levels.minValue;
  cellData->maxValue = levels.maxValue;
  const int stored = cellData->GetMyValue();
  // The label is optional; the cell's range has been set by now either way.
  if (!DRF_Text) return;
  // For gun 1, a stored 7 reads "Lvl.1~8" and a stored 8 reads "MAX".
  DRF_Text->text = stored < levels.maxValue
                       ? "Lvl." + std::to_string(levels.minValue) + "~" + std::to_string(levels.maxValue)
                       : "MAX";
}

void UpdateDFRGrid::SetDFR_TextAndImage() {
  UpdateGunBoxLevelText();
  if (!cellData) return;
  const int stored = cellData->GetMyValue();
  // The background depends on the stored level alone, so it is refreshed even when the gun has no
  // range.
  if (auto* background = gameObject().getComponent<engine::SpriteRenderer>())
    background->sprite = stored < 1 ? DFR_Imag_empty : DFR_Imag_Colord;
}

void UpdateDFRGrid::onCreate() {
  UpdateGunBoxLevelText();
  SetDFR_TextAndImage();
}

void UpdateDFRGrid::visitRefs(engine::RefVisitor& visit) {
  visit(cellData);
  visit(DRF_Text);
}
