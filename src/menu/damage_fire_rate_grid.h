#pragma once
// The label and background of an upgrade cell of the merge grid: which box
// levels the cell takes for the current gun ("Lvl.1~8"), "MAX" once it holds
// the top level, and an empty or coloured background.
//
// Rules
//  - The accepted range follows the stored gun number: gun 1 takes 1 to 8,
//    gun 2 takes 8 to 15; for any other gun the cell keeps its range and label.
//  - Sits on the cell object beside its CellData; the background is the cell's
//    own sprite renderer.

#include <string>

#include "menu/cell_data.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/world_text.h"

class DamageFireRateGrid : public engine::Behaviour<DamageFireRateGrid> {
 public:
  std::string damageFireRateImageEmpty;    // background of an empty cell
  std::string damageFireRateImageColored;  // background of a filled cell
  engine::Ref<CellData> cellData;          // the cell this label belongs to
  engine::Ref<engine::WorldText> damageFireRateText;

  void updateGunBoxLevelText();          // the cell's accepted range for the current gun, and its label
  void setDamageFireRateTextAndImage();  // the label, then the background for the stored level

  void onCreate() override;
  void visitRefs(engine::RefVisitor& visit) override;
};
