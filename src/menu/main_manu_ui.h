#pragma once
// The main menu's controller: the currency and gift labels, the box shop (cash,
// or a rewarded ad when cash is short), gifts turned into boxes, the shop's
// progress through the gift-box table, the "Gun Details" bars, the gun panel,
// the first-run tutorial and the play control.
//
// Rules
//  - A box placed by the shop, a gift or an ad goes into the first empty cell of
//    the grid and is saved at once, in one save with the cash or gift it cost and
//    the purchase count, so a kill at any moment keeps both or neither. A box paid
//    by an ad goes to the first cell empty when the reward comes; with none, the
//    reward is not taken.
//  - The box on sale has level CurrentGift + 1 and the picture of row
//    CurrentGift mod 12. The shop never moves past the table's last row; a
//    stored CurrentGift outside the table uses the nearest row and logs an error.
//  - The price is 100 + 3 × CurrentGiftTurns, counted in 64 bits; a negative
//    stored count prices as 0 purchases, so the shop never pays the player.
//  - The buy control takes presses while the grid has an empty cell (short of
//    cash, its press asks for the ad, and so for the next ad to load); the gift
//    control while a gift is held and a cell is empty. Otherwise they look disabled.
//    A locked gun's control shows its lock mark (its child "Lock").
//  - The ad manager and the grid are reached through their single instances and
//    skipped while they do not exist.

#include <cstdint>
#include <vector>

#include "menu/cell_data.h"
#include "menu/so_gb_data.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class MainManuUi : public engine::Behaviour<MainManuUi> {
 public:
  static inline engine::Ref<MainManuUi> Instance;  // the menu of the main-menu scene
  static constexpr float kGunPanelCloseSeconds = 0.3f;
  // Two reference screens down: a phone taller than 9:16 shows more than one
  // reference height of canvas, and a panel one screen down would cover its PLAY.
  static constexpr engine::Vec3 kGunPanelClosed{0.0f, -3840.0f, 0.0f};

  engine::Ref<engine::Image> fill_bar_Damage;    // the "Gun Details" bars
  engine::Ref<engine::Image> fill_bar_FireRate;
  engine::Ref<engine::Image> fill_bar_Range;
  engine::Ref<engine::Text> Cash_txt;
  engine::Ref<engine::Text> Diamond_txt;
  engine::Ref<engine::Text> GridBox_txt;         // on the buy button: the price, or "Free"
  engine::Ref<engine::Text> GiftAndTruns_txt;    // purchases so far "/" the current row's target
  engine::Ref<engine::Image> gridBox_Image;      // on the buy button: the box on sale
  engine::Ref<engine::GameObject> Ad_img;        // shown while the box is offered for an ad
  engine::Ref<engine::GameObject> Gift_Count;    // the gift button; its first child holds the count label
  engine::Ref<engine::Button> BuyButton;         // the shop's buy control
  engine::Ref<engine::GameObject> GunPanel;      // carries the tween animation OpenGunPanel restarts
  std::vector<engine::Ref<engine::Button>> GunBtns;  // one per gun, in gun order
  engine::Ref<engine::GameObject> TurorialPanel; // first-run tutorial
  ::SO_GB_Data SO_GB_Data;                       // the gift-box table

  void CheckThePanel();         // the tutorial panel while Tutorial is 0
  void SetGunButton();          // gun button i interactable exactly when i < LastNewGun
  void SetCurrentGiftTurns();   // the shop progress label
  void SetBoxValue();           // the buy button: price and picture, or "Free" with the ad icon
  void SetGunDetails();         // the bars from the stored upgrade-cell levels
  void AddBox();                // buys a box into the first empty cell, or offers it for an ad
  void SetCashValue();          // takes the price from Cash and shows it; saved with the box
  void HandleGifPrefs();        // counts the purchase and moves the shop on at the row's target
  void AddBoxByGift();          // turns one held gift into a box
  void SetGiftValue();          // takes one gift and shows the count; saved with the box
  void Play();                  // loads the gameplay level
  void OpenGunPanel();          // restarts the gun panel's animation from its beginning
  void CloseGunPanel();         // moves the gun panel down out of sight in 0.3 s

  std::int64_t price() const;   // of the next box bought with cash

  void onCreate() override;
  void update() override;       // the buy and gift controls take presses only when they can give a box
  void visitRefs(engine::RefVisitor& visit) override;

 private:
  void startUp();
  int shopRow();                // the table row of the stored CurrentGift, or -1 without rows
  void placeShopBox(CellData& cell);
  void placeRewardedBox();
  CellData* firstEmptyCell() const;
  void showGiftCount();
  engine::Text* giftCountLabel() const;
  static bool gridHasRoom();
};
