/*
 * Runs the main menu: it shows the stored balances, gives boxes for cash, diamonds, an ad or a
 * gift, and pays cash for boxes dropped on the shop. onCreate fills the labels once; update then
 * refreshes the shop controls from the store each frame. The ways to get a box look for an empty
 * cell first and end in placeShopBox, which writes the box into that cell. The stored CurrentGift
 * selects the shop's row, and through it the level on sale; the count of cash purchases sets the
 * price.
 */
#include "menu/main_menu_ui.h"

#include <algorithm>
#include <climits>
#include <string>

#include "hubs/gun_ladder.h"
#include "hubs/player_pref_manager.h"
#include "hubs/scene_index.h"
#include "menu/grid_manager.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/tween/tween_animation.h"
#include "platform/tween/tweens.h"
#include "services/mediation_manager.h"

namespace {

constexpr std::int64_t kBasePrice = 100;
constexpr std::int64_t kPriceStep = 3;

// Leaves an equal text untouched, so the calls showShop makes each frame write only on a change.
void setText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label && label->text != text) label->text = text;
}

void setPressable(const engine::Ref<engine::Button>& button, bool pressable) {
  if (button) button->interactable = pressable;
}

void playSound(const engine::Ref<engine::SoundSource>& sound) {
  if (sound) sound->play();
}

// The sum is made in 64 bits and then limited to the int range, so a full balance stays at INT_MAX
// instead of wrapping.
int addClamped(int balance, std::int64_t gain) {
  return static_cast<int>(std::clamp<std::int64_t>(balance + gain, INT_MIN, INT_MAX));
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
  // Only switches the panel on; GridManager::destroyTutorialPanel removes it once a box lands on
  // the gun's damage cell.
  if (tutorialPanel && PlayerPrefManager::getTutorial() == 0) tutorialPanel->setActive(true);
}

void MainMenuUi::setGunButton() {
  const int unlocked = PlayerPrefManager::getLastNewGun();
  for (std::size_t i = 0; i < gunButtons.size(); ++i) {
    engine::Button* button = gunButtons[i].get();
    if (!button) continue;
    // LastNewGun counts guns: with 3, buttons 0 to 2 (guns 1 to 3) can be pressed. The signed
    // comparison makes a negative stored value lock all of them.
    button->interactable = static_cast<std::int64_t>(i) < unlocked;
    engine::GameObject* lock = button->gameObject().findChild("Lock");
    if (!lock) continue;
    lock->setActive(!button->interactable);
    // What unlocks the gun: the top of the gun before it, reached on that gun and taken to a final trigger.
    const int before = static_cast<int>(i);
    // Button i belongs to gun i + 1, so i is also the number of the gun before it. Button 0 has no
    // such gun and its text is left alone.
    if (auto* why = before >= 1 ? lock->getComponentInChildren<engine::Text>(true) : nullptr)
      why->text = "GUN " + std::to_string(before) + "\nAT Lvl." + std::to_string(GunLadder::boxesOf(before).top);
  }
}

bool MainMenuUi::gridHasRoom() { return gridHasCell(false); }

bool MainMenuUi::gridHasABox() { return gridHasCell(true); }

// Whether a cell of the grid holds a box (boxed) or is empty (not boxed).
bool MainMenuUi::gridHasCell(bool boxed) {
  const GridManager* grid = GridManager::instance.get();
  // Without a grid both questions answer no, so the shop controls stay disabled.
  if (!grid) return false;
  for (const engine::Ref<CellData>& cell : grid->cells)
    if (cell && (cell->boxLevel != 0) == boxed) return true;
  return false;
}

void MainMenuUi::showTutorialHint() {
  if (!tutorialHint || !tutorialPanel || !tutorialPanel->activeSelf()) return;
  // Once a box is on the grid there is something to drag; until then the player is told to buy.
  const char* hint = gridHasABox() ? kDragHint : kBuyHint;
  if (tutorialHint->text != hint) tutorialHint->text = hint;
}

void MainMenuUi::update() {
  showTutorialHint();
  showShop();
  if (notice && notice->activeSelf() && world().clock().time >= noticeUntil_) notice->setActive(false);
}

// Works everything out from the store and the grid, so a purchase or a sale need not update the
// controls itself.
void MainMenuUi::showShop() {
  const bool room = gridHasRoom();
  const int diamonds = PlayerPrefManager::getDiamond();
  setPressable(buyButton, room && PlayerPrefManager::getCash() >= price());
  // Depends on room alone; whether an ad is ready is handled at the press, in addBoxForAd.
  setPressable(adOfferButton, room);
  setPressable(diamondBoxButton, room && diamonds >= kDiamondBoxPrice);
  setPressable(diamondTierUpButton, room && diamonds >= kDiamondTierUpPrice);
  if (engine::Button* gift = giftCount ? giftCount->getComponent<engine::Button>() : nullptr)
    gift->interactable = room && PlayerPrefManager::getGift() > 0;
  const int level = shopLevel();
  setText(diamondBoxText, "LVL " + std::to_string(level));
  setText(diamondTierUpText, "LVL " + std::to_string(level + 1));
  const GridManager* grid = GridManager::instance.get();
  const engine::Input* input = world().findService<engine::Input>();
  // Counts a box as held only while the button is down, so a parked box does not turn the buy
  // control into a sell control.
  const CellData* held =
      grid && grid->selectedObject && input && input->mouseButton() ? grid->previousCell.get() : nullptr;
  if (held && held->boxLevel >= 1) {
    setText(buyCaption, kSellCaption);
    // The same saleValue that sellBox pays, so the player sees the amount before letting go.
    setText(gridBoxText, std::to_string(saleValue(held->boxLevel)));
    return;
  }
  setText(buyCaption, "BUY");
  setText(gridBoxText, std::to_string(price()));
}

void MainMenuUi::setCurrentGiftTurns() {
  const int row = shopRow();
  if (row < 0) return;
  const int target = GiftBoxTable.rows[static_cast<std::size_t>(row)].turns;
  setText(giftAndTurnsText, std::to_string(PlayerPrefManager::getCurrentGiftTurns()) + "/" + std::to_string(target));
}

void MainMenuUi::setBoxValue() {
  setText(gridBoxText, std::to_string(price()));
  const int row = shopRow();
  if (gridBoxImage && row >= 0) gridBoxImage->sprite = GiftBoxTable.pictureOf(row);
}

// The bars show the row of the gun stat table the chosen gun shoots with, against the ladder's top.
void MainMenuUi::setGunDetails() {
  // Cast before dividing, since integer division would give 0 for a row below the top. Row 5 under
  // a top row of 20 would fill each of the three bars to 0.25.
  const float filled = static_cast<float>(GunLadder::shootingRow()) / static_cast<float>(GunLadder::kTopRow);
  setFill(fillBarDamage, filled);
  setFill(fillBarFireRate, filled);
  setFill(fillBarRange, filled);
}

void MainMenuUi::addBox() {
  CellData* cell = firstEmptyCell();
  if (!cell || PlayerPrefManager::getCash() < price()) return;
  // The cash goes before handleGiftPrefs raises the count, because price() depends on it: with 10
  // purchases stored the box costs 130, and the other order would take 133.
  setCashValue();
  handleGiftPrefs();
  setBoxValue();
  setCurrentGiftTurns();
  placeShopBox(*cell);
  playSound(buySound);
}

void MainMenuUi::addBoxForAd() {
  if (!firstEmptyCell()) return;
  MediationManager* ads = MediationManager::instance.get();
  if (!ads || !ads->rewardedAdReady()) showNotice(kNoAdNotice);
  if (!ads) return;
  // The callback runs later, when the menu may be gone; it holds a Ref and tests it instead of
  // using a bare this.
  engine::Ref<MainMenuUi> self = this;
  ads->showRewardedAd([self] {  // asks for the next ad to load when none is ready
    if (self) self->placeRewardedBox();
  });
}

void MainMenuUi::addBoxForDiamonds() { buyForDiamonds(kDiamondBoxPrice, 0); }

void MainMenuUi::addTierUpForDiamonds() { buyForDiamonds(kDiamondTierUpPrice, 1); }

// aboveShop is 0 for the level on sale and 1 for the next one up. This path does not count as a
// cash purchase, so neither the price nor the shop's row moves.
void MainMenuUi::buyForDiamonds(int cost, int aboveShop) {
  CellData* cell = firstEmptyCell();
  // The row is checked before paying, because placeShopBox places nothing without one and the
  // diamonds would be spent for no box.
  if (!cell || PlayerPrefManager::getDiamond() < cost || shopRow() < 0) return;
  PlayerPrefManager::setDiamond(PlayerPrefManager::getDiamond() - cost);
  setText(diamondText, std::to_string(PlayerPrefManager::getDiamond()));
  placeShopBox(*cell, aboveShop);
  playSound(buySound);
}

// Handles the money only; GridManager::sellOnShop empties the cell.
void MainMenuUi::sellBox(int level) {
  PlayerPrefManager::setCash(addClamped(PlayerPrefManager::getCash(), saleValue(level)));
  PlayerPrefManager::save();
  setText(cashText, std::to_string(PlayerPrefManager::getCash()));
  playSound(sellSound);
}

bool MainMenuUi::isShop(const engine::GameObject* widget) const {
  const engine::GameObject* shop = buyButton ? &buyButton->gameObject() : nullptr;
  // Climbs from the widget through its parents, so a release on a caption or picture inside the
  // buy button counts as the shop. No widget or no button gives false.
  for (const engine::GameObject* at = widget; at && shop; at = at->parent())
    if (at == shop) return true;
  return false;
}

void MainMenuUi::playPressSound() { playSound(pressSound); }

void MainMenuUi::showNotice(const char* line) {
  if (!notice) return;
  setText(noticeText, line);
  notice->setActive(true);
  // The clock time at which update hides the notice. A line shown meanwhile moves it on, so the
  // new line gets its full time.
  noticeUntil_ = world().clock().time + kNoticeSeconds;
}

void MainMenuUi::placeRewardedBox() {
  // The player may have filled the offered cell while the ad played: the box
  // goes to the first cell empty now, and with none the reward is not taken.
  CellData* cell = firstEmptyCell();
  if (!cell) return;
  placeShopBox(*cell);
  playSound(buySound);
}

// Null both for a full grid and for none; callers treat the two alike.
CellData* MainMenuUi::firstEmptyCell() const {
  GridManager* grid = GridManager::instance.get();
  if (!grid) return nullptr;
  for (const engine::Ref<CellData>& cell : grid->cells)
    if (cell && cell->boxLevel == 0) return cell.get();
  return nullptr;
}

void MainMenuUi::setCashValue() {
  // addBox has checked that the cash covers the price, so the result is 0 or more and fits an int.
  PlayerPrefManager::setCash(static_cast<int>(PlayerPrefManager::getCash() - price()));
  setText(cashText, std::to_string(PlayerPrefManager::getCash()));
}

void MainMenuUi::handleGiftPrefs() {
  const int bought = PlayerPrefManager::getCurrentGiftTurns();
  // Stops at INT_MAX, as one more would overflow.
  const int count = bought == INT_MAX ? bought : bought + 1;
  PlayerPrefManager::setCurrentGiftTurns(count);
  const int gift = PlayerPrefManager::getCurrentGift();
  const int row = shopRow();
  if (row < 0 || row != gift) return;  // a stored tier outside the table stays where it is
  const bool lastRow = static_cast<std::size_t>(row) + 1 >= GiftBoxTable.rows.size();
  // The count grows by one per purchase and so meets a row's target exactly. With targets 5 and
  // 12, the 5th purchase moves the shop to row 1 and the 12th to row 2. On the last row the count
  // goes on but the row stays.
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
      playSound(giftSound);
      // One press turns one gift into one box, even with more gifts and more empty cells.
      return;
    }
  }
  // Reached only when no box was placed.
  if (PlayerPrefManager::getGift() <= 0 && giftCount)  // a stored negative stock counts as none
    if (auto* button = giftCount->getComponent<engine::Button>()) button->interactable = false;
}

void MainMenuUi::setGiftValue() {
  // Does not check the stock itself; addBoxByGift has made sure it is above 0.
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
  // The first box costs 100 and the one after 10 purchases 130. bought is 64 bits wide, so even
  // the largest count times 3 does not overflow.
  return bought * kPriceStep + kBasePrice;
}

// Row 0 sells level 1; an empty table gives row -1 and so level 0.
int MainMenuUi::shopLevel() { return shopRow() + 1; }

// Two boxes of one level make the next, so a level up is worth twice as much.
int MainMenuUi::saleValue(int level) {
  constexpr int kSteps = 24;  // beyond this many levels up the value is clamped anyway
  // The bounds also keep both shifts below valid for a 64-bit value: at most 24 to the left and 62
  // to the right.
  const int above = std::clamp(level - shopLevel(), -62, kSteps);
  const std::int64_t half = price() / 2;
  // With a price of 130 and shop level 3, a level 3 box brings 65, level 5 brings 65 × 4 = 260 and
  // level 1 brings 65 / 4, rounded down to 16.
  const std::int64_t value = above >= 0 ? half << above : half >> -above;
  // The floor of 1 means a box far below the shop's level still brings something.
  return static_cast<int>(std::clamp<std::int64_t>(value, 1, INT_MAX));
}

// Reports a stored value outside the table but leaves it in the store; callers work with the
// nearest row, or -1 for an empty table.
int MainMenuUi::shopRow() {
  const int gift = PlayerPrefManager::getCurrentGift();
  const int row = GiftBoxTable.rowFor(gift);
  if (row != gift)
    world().log().error("CurrentGift " + std::to_string(gift) + " is outside the gift-box table of " +
                        std::to_string(GiftBoxTable.rows.size()) + " rows");
  return row;
}

void MainMenuUi::placeShopBox(CellData& cell, int aboveShop) {
  const int row = shopRow();
  if (row < 0) return;
  // Row 4 gives level 5, or level 6 with aboveShop at 1.
  cell.boxLevel = row + 1 + aboveShop;
  const GridManager* grid = GridManager::instance.get();
  const std::string* gridPicture = grid ? grid->pictureOf(cell.boxLevel) : nullptr;
  // The table's picture belongs to the level on sale, so a box above it takes the grid's picture
  // for its own level. If the grid has none, the shop's picture is used.
  cell.showPicture(aboveShop == 0 || !gridPicture ? GiftBoxTable.pictureOf(row) : *gridPicture, cell.boxLevel);
  cell.setMyValue(cell.boxLevel);  // one save with what it cost: a kill leaves both or neither
}

void MainMenuUi::showGiftCount() {
  if (engine::Text* label = giftCountLabel()) label->text = std::to_string(PlayerPrefManager::getGift());
}

engine::Text* MainMenuUi::giftCountLabel() const {
  // A missing button or child gives null, and the count is then not shown.
  engine::GameObject* holder = giftCount ? giftCount->child(0) : nullptr;
  return holder ? holder->getComponentInChildren<engine::Text>(true) : nullptr;
}

// Visits object references only; the gift-box table and noticeUntil_ hold plain values.
void MainMenuUi::visitRefs(engine::RefVisitor& visit) {
  visit(fillBarDamage);
  visit(fillBarFireRate);
  visit(fillBarRange);
  visit(cashText);
  visit(diamondText);
  visit(gridBoxText);
  visit(giftAndTurnsText);
  visit(gridBoxImage);
  visit(buyCaption);
  visit(adOfferButton);
  visit(diamondBoxButton);
  visit(diamondTierUpButton);
  visit(diamondBoxText);
  visit(diamondTierUpText);
  visit(notice);
  visit(noticeText);
  visit(giftCount);
  visit(buyButton);
  visit(gunPanel);
  visit(gunButtons);
  visit(tutorialPanel);
  visit(tutorialHint);
  visit(pressSound);
  visit(buySound);
  visit(giftSound);
  visit(sellSound);
}
