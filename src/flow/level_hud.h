#pragma once
// The level's live read-outs on the in-game panel: the rig's damage, fire rate
// and range as it shoots with them now, and how far along the track it has run.
//
// Rules
//  - The statistics are the shooting mechanic's own, read every frame, so a
//    gate taken or a gun set changed shows at once.
//  - A whole number shows without decimals ("4"), any other with one ("2.3").
//  - The bar runs from the rig's spawn point (empty) to the nearest finish of
//    the placed layout (full): a finish point or a final trigger, else a tower,
//    else the end of the track. Before a layout is placed it stays empty.
//  - A label is written only when the number it shows changes.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class LevelHud final : public engine::Behaviour<LevelHud> {
 public:
  engine::Ref<engine::Text> damageText;
  engine::Ref<engine::Text> fireRateText;
  engine::Ref<engine::Text> rangeText;
  engine::Ref<engine::Image> progressFill;  // a horizontal fill: the share of the track run

  void update() override;
  void visitRefs(engine::RefVisitor& visit) override;

 private:
  void showStatistics();
  void showProgress();
  bool findTrack();  // the spawn and finish of the placed layout; false while none is placed

  float damageShown_ = -1.0f;  // the tenths each label last showed; none yet
  float fireRateShown_ = -1.0f;
  float rangeShown_ = -1.0f;
  bool trackFound_ = false;
  float startZ_ = 0.0f;
  float finishZ_ = 0.0f;
};
