#include "menu/main_menu_ui.h"

#include <algorithm>
#include <climits>
#include <string>

#include "hubs/gun_ladder.h"
#include "hubs/player_pref_manager.h"
#include "hubs/scene_index.h"
#include "menu/grid_manager.h"
#include "platform/core/world.h"
#include "platform/tween/tween_animation.h"
#include "platform/tween/tweens.h"
#include "services/mediation_manager.h"

namespace {

constexpr std::int64_t kBasePrice = 100;
constexpr std::int64_t kPriceStep = 3;

void setText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

void setFill(const engine::Ref<engine::Image>& bar, float amount) {
  if (bar) bar->setFillAmount(amount);
}

}  // namespace

void MainMenuUi::onCreate() {
  instance = this;
  startUp();
}

void MainMenuUi::startUp() {
  if (MediationManager* ads = MediationManager::instance.get()) ads->showBannerAd();
  checkThePanel();
  setGunButton();
  setCurrentGiftTurns();
  const int row = shopRow();
  if (gridBoxImage && row >= 0) gridBoxImage->sprite = GiftBoxTable.pictureOf(row);
  setText(cashText, std::to_string(PlayerPrefManager::getCash()));
  setText(diamondText, std::to_string(PlayerPrefManager::getDiamond()));
  showGiftCount();
  setBoxValue();
  setGunDetails();
}

void MainMenuUi::checkThePanel() {
  if (tutorialPanel && PlayerPrefManager::getTutorial() == 0) tutorialPanel->setActive(true);
}

void MainMenuUi::setGunButton() {
  const int unlocked = PlayerPrefManager::getLastNewGun();
  for (std::size_t i = 0; i < gunButtons.size(); ++i) {
    engine::Button* button = gunButtons[i].get();
    if (!button) continue;
    button->interactable = static_cast<std::int64_t>(i) < unlocked;
    engine::GameObject* lock = button->gameObject().findChild("Lock");
    if (!lock) continue;
    lock->setActive(!button->interactable);
    // What unlocks the gun: the top of the gun before it, reached on that gun and taken to a final trigger.
    const int before = static_cast<int>(i);
    if (auto* why = before >= 1 ? lock->getComponentInChildren<engine::Text>(true) : nullptr)
      why->text = "GUN " + std::to_string(before) + "\nAT Lvl." + std::to_string(GunLadder::boxesOf(before).top);
  }
}

bool MainMenuUi::gridHasRoom() { return gridHasCell(false); }

bool MainMenuUi::gridHasABox() { return gridHasCell(true); }

// Whether a cell of the grid holds a box (boxed) or is empty (not boxed).
bool MainMenuUi::gridHasCell(bool boxed) {
  const GridManager* grid = GridManager::instance.get();
  if (!grid) return false;
  for (const engine::Ref<CellData>& cell : grid->cells)
    if (cell && (cell->boxLevel != 0) == boxed) return true;
  return false;
}

void MainMenuUi::showTutorialHint() {
  if (!tutorialHint || !tutorialPanel || !tutorialPanel->activeSelf()) return;
  const char* hint = gridHasABox() ? kDragHint : kBuyHint;
  if (tutorialHint->text != hint) tutorialHint->text = hint;
}

void MainMenuUi::update() {
  showTutorialHint();
  const bool room = gridHasRoom();
  if (engine::Button* buy = buyButton.get()) buy->interactable = room;
  if (engine::Button* gift = giftCount ? giftCount->getComponent<engine::Button>() : nullptr)
    gift->interactable = room && PlayerPrefManager::getGift() > 0;
}

void MainMenuUi::setCurrentGiftTurns() {
  const int row = shopRow();
  if (row < 0) return;
  const int target = GiftBoxTable.rows[static_cast<std::size_t>(row)].turns;
  setText(giftAndTurnsText, std::to_string(PlayerPrefManager::getCurrentGiftTurns()) + "/" + std::to_string(target));
}

void MainMenuUi::setBoxValue() {
  const std::int64_t cost = price();
  if (PlayerPrefManager::getCash() < cost) {
    setText(gridBoxText, "Free");
    if (adImage) adImage->setActive(true);
    if (coinImage) coinImage->setActive(false);
    return;
  }
  if (adImage) adImage->setActive(false);
  if (coinImage) coinImage->setActive(true);
  setText(gridBoxText, std::to_string(cost));
  const int row = shopRow();
  if (gridBoxImage && row >= 0) gridBoxImage->sprite = GiftBoxTable.pictureOf(row);
}

// The bars show the row of the gun stat table the chosen gun shoots with, against the ladder's top.
void MainMenuUi::setGunDetails() {
  const float filled = static_cast<float>(GunLadder::shootingRow()) / static_cast<float>(GunLadder::kTopRow);
  setFill(fillBarDamage, filled);
  setFill(fillBarFireRate, filled);
  setFill(fillBarRange, filled);
}

void MainMenuUi::addBox() {
  GridManager* grid = GridManager::instance.get();
  if (!grid) return;
  bool adOffered = false;
  for (const engine::Ref<CellData>& cell : grid->cells) {
    if (!cell || cell->boxLevel != 0 || adOffered) continue;
    if (PlayerPrefManager::getCash() >= price()) {
      setCashValue();
      handleGiftPrefs();
      setBoxValue();
      setCurrentGiftTurns();
      placeShopBox(*cell);
      return;
    }
    adOffered = true;
    if (MediationManager* ads = MediationManager::instance.get()) {
      engine::Ref<MainMenuUi> self = this;
      ads->showRewardedAd([self] {
        if (self) self->placeRewardedBox();
      });
    }
  }
}

void MainMenuUi::placeRewardedBox() {
  // The player may have filled the offered cell while the ad played: the box
  // goes to the first cell empty now, and with none the reward is not taken.
  if (CellData* cell = firstEmptyCell()) placeShopBox(*cell);
}

CellData* MainMenuUi::firstEmptyCell() const {
  GridManager* grid = GridManager::instance.get();
  if (!grid) return nullptr;
  for (const engine::Ref<CellData>& cell : grid->cells)
    if (cell && cell->boxLevel == 0) return cell.get();
  return nullptr;
}

void MainMenuUi::setCashValue() {
  PlayerPrefManager::setCash(static_cast<int>(PlayerPrefManager::getCash() - price()));
  setText(cashText, std::to_string(PlayerPrefManager::getCash()));
}

void MainMenuUi::handleGiftPrefs() {
  const int bought = PlayerPrefManager::getCurrentGiftTurns();
  const int count = bought == INT_MAX ? bought : bought + 1;
  PlayerPrefManager::setCurrentGiftTurns(count);
  const int gift = PlayerPrefManager::getCurrentGift();
  const int row = shopRow();
  if (row < 0 || row != gift) return;  // a stored tier outside the table stays where it is
  const bool lastRow = static_cast<std::size_t>(row) + 1 >= GiftBoxTable.rows.size();
  if (!lastRow && count == GiftBoxTable.rows[static_cast<std::size_t>(row)].turns)
    PlayerPrefManager::setCurrentGift(gift + 1);
}

void MainMenuUi::addBoxByGift() {
  GridManager* grid = GridManager::instance.get();
  if (grid) {
    for (const engine::Ref<CellData>& cell : grid->cells) {
      if (!cell || cell->boxLevel != 0 || PlayerPrefManager::getGift() <= 0) continue;
      setGiftValue();
      placeShopBox(*cell);
      return;
    }
  }
  if (PlayerPrefManager::getGift() <= 0 && giftCount)  // a stored negative stock counts as none
    if (auto* button = giftCount->getComponent<engine::Button>()) button->interactable = false;
}

void MainMenuUi::setGiftValue() {
  PlayerPrefManager::setGift(PlayerPrefManager::getGift() - 1);
  showGiftCount();
}

void MainMenuUi::play() { world().loadScene(kGameplayScene); }

void MainMenuUi::openGunPanel() {
  if (!gunPanel) return;
  if (auto* animation = gunPanel->getComponent<engine::TweenAnimation>()) animation->restart();
}

void MainMenuUi::closeGunPanel() {
  if (gunPanel) engine::Tweens::of(world()).move(*gunPanel, kGunPanelClosed, kGunPanelCloseSeconds);
}

std::int64_t MainMenuUi::price() const {
  const std::int64_t bought = std::max(0, PlayerPrefManager::getCurrentGiftTurns());
  return bought * kPriceStep + kBasePrice;
}

int MainMenuUi::shopRow() {
  const int gift = PlayerPrefManager::getCurrentGift();
  const int row = GiftBoxTable.rowFor(gift);
  if (row != gift)
    world().log().error("CurrentGift " + std::to_string(gift) + " is outside the gift-box table of " +
                        std::to_string(GiftBoxTable.rows.size()) + " rows");
  return row;
}

void MainMenuUi::placeShopBox(CellData& cell) {
  const int row = shopRow();
  if (row < 0) return;
  cell.boxLevel = row + 1;
  cell.showPicture(GiftBoxTable.pictureOf(row), cell.boxLevel);
  cell.setMyValue(cell.boxLevel);  // one save with what it cost: a kill leaves both or neither
}

void MainMenuUi::showGiftCount() {
  if (engine::Text* label = giftCountLabel()) label->text = std::to_string(PlayerPrefManager::getGift());
}

engine::Text* MainMenuUi::giftCountLabel() const {
  engine::GameObject* holder = giftCount ? giftCount->child(0) : nullptr;
  return holder ? holder->getComponentInChildren<engine::Text>(true) : nullptr;
}

void MainMenuUi::visitRefs(engine::RefVisitor& visit) {
  visit(fillBarDamage);
  visit(fillBarFireRate);
  visit(fillBarRange);
  visit(cashText);
  visit(diamondText);
  visit(gridBoxText);
  visit(giftAndTurnsText);
  visit(gridBoxImage);
  visit(adImage);
  visit(coinImage);
  visit(giftCount);
  visit(buyButton);
  visit(gunPanel);
  visit(gunButtons);
  visit(tutorialPanel);
  visit(tutorialHint);
}
