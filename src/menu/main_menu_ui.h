#pragma once
// The main menu's controller: the currency and gift labels, the box shop (cash,
// or a rewarded ad when cash is short), gifts turned into boxes, the shop's
// progress through the gift-box table, the "Gun Details" bars, the gun panel,
// the first-run tutorial and the play control.
//
// Rules
//  - A box placed by the shop, a gift, diamonds or an ad goes into the first empty
//    cell of the grid and is saved at once, in one save with what it cost and
//    the purchase count, so a kill at any moment keeps both or neither. A box paid
//    by an ad goes to the first cell empty when the reward comes; with none, the
//    reward is not taken.
//  - The box on sale has level CurrentGift + 1 and the picture of row
//    CurrentGift mod 12. The shop never moves past the table's last row; a
//    stored CurrentGift outside the table uses the nearest row and logs an error.
//  - The price is 100 + 3 × CurrentGiftTurns, counted in 64 bits; a negative
//    stored count prices as 0 purchases, so the shop never pays the player.
//  - BUY takes presses while cash covers the price and a cell is empty, and
//    always shows the price. The free box for an ad is a control of its own
//    beside it; when no ad can show, a press on it says kNoAdNotice.
//  - Diamonds buy the box on sale (kDiamondBoxPrice) or a box one level above it
//    (kDiamondTierUpPrice); neither counts as a purchase of the shop.
//  - A box dropped on the shop sells for half of what its level costs today:
//    half the price for a box of the level on sale, doubled for each level
//    above it, halved for each level below (at least 1). While a box is held,
//    BUY reads SELL and shows what the held box would fetch.
//  - The gift control takes presses while a gift is held and a cell is empty.
//    Otherwise these controls look disabled. A locked gun's control shows its
//    lock mark (its child "Lock").
//  - Every control of the menu plays pressSound; a box bought plays buySound,
//    a gift placed giftSound, a box sold sellSound.
//  - The tutorial's line says to buy a box while the grid holds none, and to
//    drag one onto the gun slot once it does, so it never points at nothing.
//  - The ad manager and the grid are reached through their single instances and
//    skipped while they do not exist.

#include <cstdint>
#include <vector>

#include "menu/cell_data.h"
#include "menu/gift_box_table.h"
#include "platform/audio/sound_source.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class MainMenuUi : public engine::Behaviour<MainMenuUi> {
 public:
  static inline engine::Ref<MainMenuUi> instance;  // the menu of the main-menu scene
  static constexpr float kGunPanelCloseSeconds = 0.3f;
  // Two reference screens down: a phone taller than 9:16 shows more than one
  // reference height of canvas, and a panel one screen down would cover its PLAY.
  static constexpr engine::Vec3 kGunPanelClosed{0.0f, -3840.0f, 0.0f};
  static constexpr const char* kBuyHint = "Tap BUY for a box";
  static constexpr const char* kDragHint = "Drag a box onto the gun slot";
  static constexpr const char* kNoAdNotice = "No ad available now";
  static constexpr const char* kSellCaption = "SELL";
  static constexpr int kDiamondBoxPrice = 15;     // the box on sale
  static constexpr int kDiamondTierUpPrice = 25;  // a box one level above it
  static constexpr double kNoticeSeconds = 2.0;

  engine::Ref<engine::Image> fillBarDamage;  // the "Gun Details" bars
  engine::Ref<engine::Image> fillBarFireRate;
  engine::Ref<engine::Image> fillBarRange;
  engine::Ref<engine::Text> cashText;
  engine::Ref<engine::Text> diamondText;
  engine::Ref<engine::Text> gridBoxText;            // on the buy button: the price, or what a held box fetches
  engine::Ref<engine::Text> buyCaption;             // on the buy button: "BUY", or "SELL" while a box is held
  engine::Ref<engine::Text> giftAndTurnsText;       // purchases so far "/" the current row's target
  engine::Ref<engine::Image> gridBoxImage;          // on the buy button: the box on sale
  engine::Ref<engine::Button> adOfferButton;        // a free box for a rewarded ad
  engine::Ref<engine::Button> diamondBoxButton;     // the box on sale for diamonds
  engine::Ref<engine::Button> diamondTierUpButton;  // a box one level up for diamonds
  engine::Ref<engine::Text> diamondBoxText;         // the level each of the two sells
  engine::Ref<engine::Text> diamondTierUpText;
  engine::Ref<engine::GameObject> notice;               // a short message, such as kNoAdNotice, over the shop
  engine::Ref<engine::Text> noticeText;                 // its line
  engine::Ref<engine::GameObject> giftCount;            // the gift button; its first child holds the count label
  engine::Ref<engine::Button> buyButton;                // the shop's buy control
  engine::Ref<engine::GameObject> gunPanel;             // carries the tween animation openGunPanel restarts
  std::vector<engine::Ref<engine::Button>> gunButtons;  // one per gun, in gun order
  engine::Ref<engine::GameObject> tutorialPanel;        // first-run tutorial
  engine::Ref<engine::Text> tutorialHint;               // its line: what to do next
  engine::Ref<engine::SoundSource> pressSound;          // any control pressed
  engine::Ref<engine::SoundSource> buySound;            // a box bought
  engine::Ref<engine::SoundSource> giftSound;           // a gift placed
  engine::Ref<engine::SoundSource> sellSound;           // a box sold
  ::GiftBoxTable GiftBoxTable;                          // the gift-box table

  void checkThePanel();         // the tutorial panel while Tutorial is 0
  void setGunButton();          // gun button i interactable exactly when i < LastNewGun
  void setCurrentGiftTurns();   // the shop progress label
  void setBoxValue();           // the buy button: price and picture
  void setGunDetails();         // the bars from the stored upgrade-cell levels
  void addBox();                // buys a box into the first empty cell when cash covers the price
  void addBoxForAd();           // offers a box for a rewarded ad, or says that no ad can show
  void addBoxForDiamonds();     // the box on sale, for kDiamondBoxPrice
  void addTierUpForDiamonds();  // a box one level above it, for kDiamondTierUpPrice
  void sellBox(int level);      // pays for a box of this level taken off the grid
  bool isShop(const engine::GameObject* widget) const;  // the widget is the shop or part of it
  void playPressSound();                                // every control's first action
  void setCashValue();                                  // takes the price from Cash and shows it; saved with the box
  void handleGiftPrefs();                               // counts the purchase and moves the shop on at the row's target
  void addBoxByGift();                                  // turns one held gift into a box
  void setGiftValue();                                  // takes one gift and shows the count; saved with the box
  void play();                                          // loads the gameplay level
  void openGunPanel();                                  // restarts the gun panel's animation from its beginning
  void closeGunPanel();                                 // moves the gun panel down out of sight in 0.3 s

  std::int64_t price() const;  // of the next box bought with cash
  int saleValue(int level);    // what a box of this level fetches on the shop
  int shopLevel();             // the level of the box on sale, 0 without rows

  void onCreate() override;
  void update() override;  // the buy and gift controls take presses only when they can give a box
  void visitRefs(engine::RefVisitor& visit) override;

 private:
  void startUp();
  int shopRow();  // the table row of the stored CurrentGift, or -1 without rows
  void placeShopBox(CellData& cell, int aboveShop = 0);
  void buyForDiamonds(int cost, int aboveShop);
  void showNotice(const char* line);
  void showShop();  // every frame: what each control of the shop offers now
  void placeRewardedBox();
  CellData* firstEmptyCell() const;
  void showGiftCount();
  engine::Text* giftCountLabel() const;
  static bool gridHasRoom();
  static bool gridHasABox();
  static bool gridHasCell(bool boxed);
  void showTutorialHint();

  double noticeUntil_ = 0.0;  // game time the notice goes at
};
