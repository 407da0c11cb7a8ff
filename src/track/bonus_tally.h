#pragma once
// The bonus level's purse: its counters show the stored cash and diamonds as
// pickups and gates pay into them, and at the exit gate it shows what the run
// added before the main menu returns.
//
// Rules
//  - Pickups and gates pay into the store as they are taken, so leaving the
//    level early loses nothing; the total is the stored balance now less the
//    balance when the level started.
//  - finish() runs once: the total panel shows and the main
//    menu loads kShowSeconds later (real time, dying with the scene).

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

class BonusTally : public engine::Behaviour<BonusTally> {
 public:
  static constexpr float kShowSeconds = 2.0f;

  engine::Ref<engine::Text> cashText;          // the stored cash, kept current
  engine::Ref<engine::Text> diamondText;       // the stored diamonds, kept current
  engine::Ref<engine::GameObject> totalPanel;  // shown by finish()
  engine::Ref<engine::Text> totalCashText;     // "+N" on it
  engine::Ref<engine::Text> totalDiamondText;

  int cashCollected() const;  // since the level started
  int diamondsCollected() const;
  bool finished() const { return finished_; }
  void finish();  // the exit gate: show the total, then the main menu

  void start() override;
  void update() override;
  void visitRefs(engine::RefVisitor& visit) override;

 private:
  void refresh();
  int startCash_ = 0, startDiamonds_ = 0;
  int shownCash_ = -1, shownDiamonds_ = -1;
  bool finished_ = false;
};
