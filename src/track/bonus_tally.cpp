/*
 * Takes a snapshot of the stored balances at start, mirrors the live ones into two counters each
 * frame and reports the difference at the end. start() has to run before the collected amounts
 * mean anything, because they are the store's present value less that snapshot: a balance of 120
 * that began at 100 reads as 20.
 */
#include "track/bonus_tally.h"

#include <string>

#include "hubs/player_pref_manager.h"
#include "hubs/scene_index.h"
#include "platform/core/world.h"
#include "platform/tween/tweens.h"

void BonusTally::start() {
  startCash_ = PlayerPrefManager::getCash();
  startDiamonds_ = PlayerPrefManager::getDiamond();
  if (totalPanel) totalPanel->setActive(false);
  // The shown values begin at -1, so this first pass writes a balance of 0 as well.
  refresh();
}

void BonusTally::update() { refresh(); }

// Rewrites a counter only when its balance changed: a steady frame writes no text.
void BonusTally::refresh() {
  const int cash = PlayerPrefManager::getCash(), diamonds = PlayerPrefManager::getDiamond();
  if (cash != shownCash_ && cashText) cashText->text = std::to_string(cash);
  if (diamonds != shownDiamonds_ && diamondText) diamondText->text = std::to_string(diamonds);
  shownCash_ = cash;
  shownDiamonds_ = diamonds;
}

int BonusTally::cashCollected() const { return PlayerPrefManager::getCash() - startCash_; }

int BonusTally::diamondsCollected() const { return PlayerPrefManager::getDiamond() - startDiamonds_; }

void BonusTally::finish() {
  if (finished_) return;
  // Set before the load is scheduled, so a second call cannot queue another one.
  finished_ = true;
  if (totalCashText) totalCashText->text = "+" + std::to_string(cashCollected());
  if (totalDiamondText) totalDiamondText->text = "+" + std::to_string(diamondsCollected());
  if (totalPanel) totalPanel->setActive(true);
  engine::Tweens::of(world()).delayedCall(*this, kShowSeconds, [this] { world().loadScene(kMainMenuScene); });
}

void BonusTally::visitRefs(engine::RefVisitor& visit) {
  visit(cashText);
  visit(diamondText);
  visit(totalPanel);
  visit(totalCashText);
  visit(totalDiamondText);
}
