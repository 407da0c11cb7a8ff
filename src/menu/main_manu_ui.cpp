/*
 * Sells and hands out grid boxes and keeps the menu's labels, bars and buttons in step with the
 * stored player values. The methods read PlayerPrefManager afresh instead of keeping copies, so a
 * step that changes a value has to run before the steps that show it. AddBox pays, counts the
 * purchase, redraws and places the box; AddBoxByGift takes a gift and places one. Both of these
 * and the ad reward end in placeShopBox, which makes the save. A cell whose MyValue is 0 is empty,
 * and update looks for one every frame.
 */
#include "menu/main_manu_ui.h"

#include <algorithm>
#include <climits>
#include <string>

#include "flow/player_pref_manager.h"
#include "flow/scene_index.h"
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

void MainManuUi::onCreate() {
  Instance = this;
  startUp();
}

void MainManuUi::startUp() {
  if (MediationManager* ads = MediationManager::instance.get()) ads->ShowBannerAd();
  CheckThePanel();
  SetGunButton();
  SetCurrentGiftTurns();
  const int row = shopRow();
  // The picture is set here as well because SetBoxValue returns before its own picture step when
  // cash is short.
  if (gridBox_Image && row >= 0) gridBox_Image->sprite = SO_GB_Data.pictureOf(row);
  setText(Cash_txt, std::to_string(PlayerPrefManager::GetCash()));
  setText(Diamond_txt, std::to_string(PlayerPrefManager::GetDiamond()));
  showGiftCount();
  SetBoxValue();
  SetGunDetails();
}

void MainManuUi::CheckThePanel() {
  if (TurorialPanel && PlayerPrefManager::GetTutorial() == 0) TurorialPanel->setActive(true);
}

void MainManuUi::SetGunButton() {
  const int unlocked = PlayerPrefManager::GetLastNewGun();
  for (std::size_t i = 0; i < GunBtns.size(); ++i) {
    engine::Button* button = GunBtns[i].get();
    if (!button) continue;
    // A stored 3 unlocks buttons 0, 1 and 2. The index is made signed so that a negative stored
    // value locks them all rather than being compared as a huge unsigned number.
    button->interactable = static_cast<std::int64_t>(i) < unlocked;
    if (engine::GameObject* lock = button->gameObject().findChild("Lock")) lock->setActive(!button->interactable);
  }
}

bool MainManuUi::gridHasRoom() {
  const GridManager* grid = GridManager::Instance.get();
  if (!grid) return false;
  for (const engine::Ref<CellData>& cell : grid->Cells)
    if (cell && cell->MyValue == 0) return true;
  return false;
}

// Polled because drags and merges fill and empty cells without telling the menu. Without a grid
// there is no room, so both controls go off.
void MainManuUi::update() {
  const bool room = gridHasRoom();
  if (engine::Button* buy = BuyButton.get()) buy->interactable = room;
  if (engine::Button* gift = Gift_Count ? Gift_Count->getComponent<engine::Button>() : nullptr)
    gift->interactable = room && PlayerPrefManager::GetGift() > 0;
}

void MainManuUi::SetCurrentGiftTurns() {
  const int row = shopRow();
  if (row < 0) return;
  const int target = SO_GB_Data.GB_infos[static_cast<std::size_t>(row)].Turns;
  setText(GiftAndTruns_txt, std::to_string(PlayerPrefManager::GetCurrentGiftTurns()) + "/" + std::to_string(target));
}

void MainManuUi::SetBoxValue() {
  const std::int64_t cost = price();
  // Cash equal to the price still buys: at a price of 100, 100 shows the price and 99 shows
  // "Free".
  if (PlayerPrefManager::GetCash() < cost) {
    setText(GridBox_txt, "Free");
    if (Ad_img) Ad_img->setActive(true);
    return;
  }
  if (Ad_img) Ad_img->setActive(false);
  setText(GridBox_txt, std::to_string(cost));
  const int row = shopRow();
  if (gridBox_Image && row >= 0) gridBox_Image->sprite = SO_GB_Data.pictureOf(row);
}

void MainManuUi::SetGunDetails() {
  // One stored level drives both the damage and the fire-rate bar. A level adds an eighth, so 3
  // fills 0.375 and 8 fills the bar; a level below 1 leaves the bar as it was.
  const int damageFireRate = PlayerPrefManager::GetMyValue(CellData::kDamageFireRateIndex);
  if (damageFireRate >= 1) {
    setFill(fill_bar_Damage, static_cast<float>(damageFireRate) * 0.125f);
    setFill(fill_bar_FireRate, static_cast<float>(damageFireRate) * 0.125f);
  }
  const int range = PlayerPrefManager::GetMyValue(CellData::kRangeIndex);
  if (range >= 1) setFill(fill_bar_Range, static_cast<float>(range) * 0.125f);
}

void MainManuUi::AddBox() {
  GridManager* grid = GridManager::Instance.get();
  if (!grid) return;
  bool adOffered = false;
  for (const engine::Ref<CellData>& cell : grid->Cells) {
    // Once the ad has been asked for, adOffered makes the loop pass over the remaining cells, so
    // one press asks for one ad at most.
    if (!cell || cell->MyValue != 0 || adOffered) continue;
    if (PlayerPrefManager::GetCash() >= price()) {
      // The order matters: the cash must go before HandleGifPrefs raises the count, since the
      // count sets the price. With 250 cash and no purchases, 100 is taken, 150 stays, the count
      // becomes 1 and the button then shows 103.
      SetCashValue();
      HandleGifPrefs();
      SetBoxValue();
      SetCurrentGiftTurns();
      placeShopBox(*cell);
      return;
    }
    adOffered = true;
    if (MediationManager* ads = MediationManager::instance.get()) {
      // The ad finishes later, when the menu may be gone, so the callback holds a Ref and tests it
      // before use.
      engine::Ref<MainManuUi> self = this;
      ads->ShowRewardedAd([self] {
        if (self) self->placeRewardedBox();
      });
    }
  }
}

void MainManuUi::placeRewardedBox() {
  // The player may have filled the offered cell while the ad played: the box
  // goes to the first cell empty now, and with none the reward is not taken.
  if (CellData* cell = firstEmptyCell()) placeShopBox(*cell);
}

CellData* MainManuUi::firstEmptyCell() const {
  GridManager* grid = GridManager::Instance.get();
  if (!grid) return nullptr;
  for (const engine::Ref<CellData>& cell : grid->Cells)
    if (cell && cell->MyValue == 0) return cell.get();
  return nullptr;
}

void MainManuUi::SetCashValue() {
  // AddBox has already checked that cash covers the price, so the 64-bit difference lies between 0
  // and the old cash and fits an int.
  PlayerPrefManager::SetCash(static_cast<int>(PlayerPrefManager::GetCash() - price()));
  setText(Cash_txt, std::to_string(PlayerPrefManager::GetCash()));
}

void MainManuUi::HandleGifPrefs() {
  const int bought = PlayerPrefManager::GetCurrentGiftTurns();
  // The count stops at INT_MAX, because adding 1 there would overflow.
  const int count = bought == INT_MAX ? bought : bought + 1;
  PlayerPrefManager::SetCurrentGiftTurns(count);
  const int gift = PlayerPrefManager::GetCurrentGift();
  const int row = shopRow();
  if (row < 0 || row != gift) return;  // a stored tier outside the table stays where it is
  const bool lastRow = static_cast<std::size_t>(row) + 1 >= SO_GB_Data.GB_infos.size();
  // The count is not reset when the tier moves on, so Turns is a running total: with targets 5 and
  // 12, the 5th and the 12th purchase move the shop. The test is for equality, so a count already
  // past the target does not move it.
  if (!lastRow && count == SO_GB_Data.GB_infos[static_cast<std::size_t>(row)].Turns)
    PlayerPrefManager::SetCurrentGift(gift + 1);
}

void MainManuUi::AddBoxByGift() {
  GridManager* grid = GridManager::Instance.get();
  if (grid) {
    for (const engine::Ref<CellData>& cell : grid->Cells) {
      // Testing the stock here keeps SetGiftValue from taking it below zero.
      if (!cell || cell->MyValue != 0 || PlayerPrefManager::GetGift() <= 0) continue;
      SetGiftValue();
      placeShopBox(*cell);
      return;
    }
  }
  if (PlayerPrefManager::GetGift() <= 0 && Gift_Count)  // a stored negative stock counts as none
    if (auto* button = Gift_Count->getComponent<engine::Button>()) button->interactable = false;
}

void MainManuUi::SetGiftValue() {
  PlayerPrefManager::SetGift(PlayerPrefManager::GetGift() - 1);
  showGiftCount();
}

void MainManuUi::Play() { world().loadScene(kGameplayScene); }

void MainManuUi::OpenGunPanel() {
  if (!GunPanel) return;
  if (auto* animation = GunPanel->getComponent<engine::TweenAnimation>()) animation->restart();
}

void MainManuUi::CloseGunPanel() {
  if (GunPanel) engine::Tweens::of(world()).move(*GunPanel, kGunPanelClosed, kGunPanelCloseSeconds);
}

std::int64_t MainManuUi::price() const {
  // The count is widened before the multiplication, so a count near INT_MAX does not overflow. Ten
  // purchases give 10 * 3 + 100 = 130.
  const std::int64_t bought = std::max(0, PlayerPrefManager::GetCurrentGiftTurns());
  return bought * kPriceStep + kBasePrice;
}

int MainManuUi::shopRow() {
  const int gift = PlayerPrefManager::GetCurrentGift();
  const int row = SO_GB_Data.rowFor(gift);
  if (row != gift)
    world().log().error("CurrentGift " + std::to_string(gift) + " is outside the gift-box table of " +
                        std::to_string(SO_GB_Data.GB_infos.size()) + " rows");
  return row;
}

void MainManuUi::placeShopBox(CellData& cell) {
  const int row = shopRow();
  if (row < 0) return;
  // Levels start at 1 because 0 marks an empty cell, so row 0 gives level 1.
  cell.MyValue = row + 1;
  cell.showPicture(SO_GB_Data.pictureOf(row), cell.MyValue);
  cell.SetMyValue(cell.MyValue);  // one save with what it cost: a kill leaves both or neither
}

void MainManuUi::showGiftCount() {
  if (engine::Text* label = giftCountLabel()) label->text = std::to_string(PlayerPrefManager::GetGift());
}

engine::Text* MainManuUi::giftCountLabel() const {
  engine::GameObject* holder = Gift_Count ? Gift_Count->child(0) : nullptr;
  return holder ? holder->getComponentInChildren<engine::Text>(true) : nullptr;
}

// Passes on every Ref the object holds, including the list of gun buttons; a Ref field added to
// the class needs a line here too.
void MainManuUi::visitRefs(engine::RefVisitor& visit) {
  visit(fill_bar_Damage);
  visit(fill_bar_FireRate);
  visit(fill_bar_Range);
  visit(Cash_txt);
  visit(Diamond_txt);
  visit(GridBox_txt);
  visit(GiftAndTruns_txt);
  visit(gridBox_Image);
  visit(Ad_img);
  visit(Gift_Count);
  visit(BuyButton);
  visit(GunPanel);
  visit(GunBtns);
  visit(TurorialPanel);
}
