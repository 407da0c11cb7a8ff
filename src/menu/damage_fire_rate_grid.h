#pragma once
// The label and background of an upgrade cell of the merge grid: which box
// levels the cell takes for the current gun ("Lvl.8~15"), "MAX" once it holds
// the top level, and an empty or coloured background; and, for a while after
// a drop it refuses, why it refused ("needs level 8 or more").
//
// Rules
//  - The accepted range is the stored gun's range on the gun ladder; for a
//    stored gun number outside the ladder the cell keeps its range and label.
//  - Sits on the cell object beside its CellData; the background is the cell's
//    own sprite renderer.
//  - A refusal shows for kRefusalSeconds, then the label shows the range again;
//    a later refusal or refresh replaces it at once.

#include <string>

#include "menu/cell_data.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/world_text.h"

class DamageFireRateGrid : public engine::Behaviour<DamageFireRateGrid> {
 public:
  static constexpr float kRefusalSeconds = 2.0f;

  std::string damageFireRateImageEmpty;    // background of an empty cell
  std::string damageFireRateImageColored;  // background of a filled cell
  engine::Ref<CellData> cellData;          // the cell this label belongs to
  engine::Ref<engine::WorldText> damageFireRateText;

  void updateGunBoxLevelText();          // the cell's accepted range for the current gun, and its label
  void setDamageFireRateTextAndImage();  // the label, then the background for the stored level
  void refuse(int box);                  // says why a box of this level cannot go on the cell

  // Why the cell of gun `gun` holding `held` (0 when empty) takes no box of level `box`; "" when it takes it.
  static std::string refusalOf(int gun, int held, int box);

  void onCreate() override;
  void visitRefs(engine::RefVisitor& visit) override;

 private:
  int refusals_ = 0;  // counts refusals, so only the last one's timer restores the label
};
