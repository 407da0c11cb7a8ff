/*
 * Shows the live cash and diamond balances and, at the end, what was gained since start. The gains
 * are differences from the balances stored in start, so nothing has to report a pickup here.
 * finish shows the totals and leaves for the main menu after kShowSeconds.
 */
#include "run/bonus_tally.h"

#include <string>

#include "flow/player_pref_manager.h"
#include "flow/scene_index.h"
#include "platform/core/world.h"
#include "platform/tween/tweens.h"

void BonusTally::start() {
  // The baseline for the totals: 120 here and 170 at the end counts as 50 collected.
  startCash_ = PlayerPrefManager::GetCash();
  startDiamonds_ = PlayerPrefManager::GetDiamond();
  if (TotalPanel) TotalPanel->setActive(false);
  refresh();
}

void BonusTally::update() { refresh(); }

// Rewrites a counter only when its balance changed: a steady frame writes no text.
void BonusTally::refresh() {
  const int cash = PlayerPrefManager::GetCash(), diamonds = PlayerPrefManager::GetDiamond();
  if (cash != shownCash_ && Cash_txt) Cash_txt->text = std::to_string(cash);
  if (diamonds != shownDiamonds_ && Diamond_txt) Diamond_txt->text = std::to_string(diamonds);
  shownCash_ = cash;
  shownDiamonds_ = diamonds;
}

int BonusTally::cashCollected() const { return PlayerPrefManager::GetCash() - startCash_; }

int BonusTally::diamondsCollected() const { return PlayerPrefManager::GetDiamond() - startDiamonds_; }

void BonusTally::finish() {
  // A repeated call changes nothing, so the totals stay as first shown and a single scene load is
  // scheduled.
  if (finished_) return;
  finished_ = true;
  if (TotalCash_txt) TotalCash_txt->text = "+" + std::to_string(cashCollected());
  if (TotalDiamond_txt) TotalDiamond_txt->text = "+" + std::to_string(diamondsCollected());
  if (TotalPanel) TotalPanel->setActive(true);
  engine::Tweens::of(world()).delayedCall(*this, kShowSeconds, [this] { world().loadScene(kMainMenuScene); });
}

void BonusTally::visitRefs(engine::RefVisitor& visit) {
  visit(Cash_txt);
  visit(Diamond_txt);
  visit(TotalPanel);
  visit(TotalCash_txt);
  visit(TotalDiamond_txt);
}
