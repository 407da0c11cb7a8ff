/*
 * Checks the main menu against a store seeded before each load: the shop, gifts, guns, panels and
 * the layout on several screens. A test sets stored values, loads the menu, presses controls and
 * then compares the store, the cells, the label texts and what is really drawn. Most presses go
 * straight to the button component, so they prove what a control does, while the last test sends a
 * real touch to prove that it can be reached. Tests that loop over cases start each one from a
 * fresh store, so no purchase carries over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "hubs/player_pref_manager.h"
#include "menu/menu_fixture.h"
#include "platform/render/draw_list.h"
#include "platform/render/embedded_font.h"
#include "platform/ui/ad_overlay.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_clicks.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/ui/world_text.h"
#include "services/mediation_manager.h"

namespace {

class MainMenuUiTest : public MenuTest {
 protected:
  std::string text(const engine::Ref<engine::Text>& label) const { return label->text; }
  // The object that shows the gift count is also the gift button; its label is its first child.
  std::string giftLabel() const { return menu().giftCount->child(0)->getComponent<engine::Text>()->text; }
  // Finds the control by name in the whole world and presses its component without the pointer, so
  // position and covering widgets play no part. This overload hides the base fixture's pointer
  // press inside this class.
  void press(const char* button) {
    ASSERT_NE(world.find(button), nullptr) << button;
    world.find(button)->getComponent<engine::Button>()->press();
  }
  // Sets the levels in the live cells, not in the store, so it has to follow loadMenu().
  void fillGrid(int level) {
    for (const auto& c : grid().cells) c->boxLevel = level;
  }
  // How the control named `name` (a path from the menu canvas) is drawn: null when it is not.
  const engine::UiDraw* drawn(const char* name) {
    // Gathers the widgets anew on each call, so a result should be read before the next call
    // replaces the list it points into.
    list.gather(world, engine::Canvas::kReferenceResolution);
    const engine::GameObject* object = world.find("MainMenuCanvas")->findChild(name);
    // A path that matches no object gives null as well, so a null result alone does not tell a
    // hidden control from a misspelt path.
    return object ? list.find(*object) : nullptr;
  }
  void drawAds() {  // as a window does: the banner's strip and the full-screen cards
    overlay.emplace(world, ads, input);
    world.addSystem(*overlay);
  }
  // The world is a member of the base fixture and outlives the overlay, so the overlay has to be
  // taken out of it before it is destroyed.
  ~MainMenuUiTest() override {
    if (overlay) world.removeSystem(*overlay);
  }
  // Kept as a member so that the pointers drawn() returns stay usable after it returns.
  engine::UiDrawList list;
  // Empty unless a test calls drawAds().
  std::optional<engine::AdOverlay> overlay;
};

// The starting 100 coins pay exactly for the first box. The next price is 100 + 3 * 1 = 103, which
// an empty purse cannot cover, so BUY greys.
TEST_F(MainMenuUiTest, AFreshStoreSellsTheFirstBoxForOneHundredThenGreysBuyShowingTheNextPrice) {
  loadMenu();
  EXPECT_EQ(text(menu().cashText), "100");
  EXPECT_EQ(text(menu().diamondText), "10");
  EXPECT_EQ(giftLabel(), "0");
  EXPECT_EQ(text(menu().gridBoxText), "100");
  EXPECT_EQ(text(menu().giftAndTurnsText), "0/5");
  EXPECT_NE(drawn("MainMenu/BuyButton/CoinIcon"), nullptr) << "the price in coins";
  EXPECT_EQ(menu().gridBoxImage->sprite, "Shop 0");
  EXPECT_TRUE(menu().tutorialPanel->activeSelf());

  press("BuyButton");

  EXPECT_EQ(PlayerPrefManager::getCash(), 0);
  EXPECT_EQ(text(menu().cashText), "0");
  EXPECT_EQ(PlayerPrefManager::getCurrentGiftTurns(), 1);
  // The price, the greying and the progress are read after a frame, while the cash label above has
  // to be right straight after the press.
  frame();
  EXPECT_EQ(text(menu().gridBoxText), "103");
  EXPECT_TRUE(drawn("MainMenu/BuyButton")->disabled) << "BUY greys while cash is short";
  EXPECT_NE(drawn("MainMenu/BuyButton/CoinIcon"), nullptr) << "and still shows its price in coins";
  EXPECT_EQ(text(menu().giftAndTurnsText), "1/5");
  EXPECT_EQ(cell(0).boxLevel, 1);
  EXPECT_EQ(boxPicture(0), "Shop 0") << "the shop's picture until the box is moved";
  EXPECT_EQ(store.getInt(PlayerPrefManager::myValueKey(0), 0), 1) << "the box paid for is stored at once";
  EXPECT_TRUE(store.pendingChanges().empty()) << "and saved with the purchase";
}

// At the first run the grid is empty: the tutorial's line sends the player to
// BUY, and only once a box stands in the grid to the gun slot.
TEST_F(MainMenuUiTest, TheTutorialLineNeverPointsAtABoxThatIsNotThere) {
  loadMenu();
  // Gives a readable text when the line is not drawn, so the comparison fails with a message
  // instead of reading through null.
  const auto hint = [&] {
    frame();
    const engine::UiDraw* line = drawn("MainMenu/TutorialPanel/Hint");
    return line && line->text ? line->text->text : std::string("(not drawn)");
  };
  EXPECT_EQ(hint(), MainMenuUi::kBuyHint) << "an empty grid";

  press("BuyButton");
  EXPECT_EQ(hint(), MainMenuUi::kDragHint) << "a box to drag";

  // Only the cell changes, with no purchase or reload, so the hint has to follow the grid as it is
  // now and not remember that a box was once bought.
  cell(0).boxLevel = 0;  // the box merged away or moved on; the tutorial is still open
  EXPECT_EQ(hint(), MainMenuUi::kBuyHint);
}

// Five purchases cost 100, 103, 106, 109 and 112, 530 in all, and leave 9470. The fifth reaches
// the first row's target of 5, and the shop moves on before it hands out the box, so that box is
// already level 2.
TEST_F(MainMenuUiTest, ThePurchaseThatReachesARowsTargetAlreadyYieldsTheNextLevel) {
  store.setInt("Cash", 10000);
  loadMenu();
  int cash = 10000;
  for (int purchase = 1; purchase <= 5; ++purchase) {
    press("BuyButton");
    // The price rises by 3 with each earlier purchase: the third costs 100 + 3 * 2 = 106.
    cash -= 100 + 3 * (purchase - 1);
    EXPECT_EQ(PlayerPrefManager::getCash(), cash) << "purchase " << purchase;
    EXPECT_EQ(cell(purchase - 1).boxLevel, purchase < 5 ? 1 : 2) << "purchase " << purchase;
  }
  EXPECT_EQ(PlayerPrefManager::getCurrentGift(), 1);
  // The count runs on across rows instead of restarting at 0, so the second row opens at 5 of 7.
  EXPECT_EQ(text(menu().giftAndTurnsText), "5/7");
  EXPECT_EQ(text(menu().gridBoxText), "115");
  EXPECT_EQ(menu().gridBoxImage->sprite, "Shop 1");
  EXPECT_EQ(boxPicture(4), "Shop 1");
}

// Row 12 is the thirteenth, so its picture wraps round to Shop 0, while its target of 29 is its
// own and not the first row's 5.
TEST_F(MainMenuUiTest, PicturesRepeatAfterTwelveRowsWhileTheTargetsDoNot) {
  store.setInt("CurrentGift", 12);
  store.setInt("CurrentGiftTurns", 20);
  loadMenu();
  EXPECT_EQ(menu().gridBoxImage->sprite, "Shop 0");
  EXPECT_EQ(text(menu().giftAndTurnsText), "20/29");
}

// Short of cash BUY does nothing, never an ad; the free box for an ad is its own
// control, and when no ad can show it says so on screen.
TEST_F(MainMenuUiTest, TheFreeBoxForAnAdIsAControlBesideBuyThatSaysWhenNoAdCanShow) {
  for (engine::AdFill fill : {engine::AdFill::Fill, engine::AdFill::Fail}) {
    SCOPED_TRACE(fill == engine::AdFill::Fill ? "the ad fills" : "no ad");
    freshStore();
    // The fill is set before the menu loads, but an ad may already be waiting from earlier, which
    // is why one is spent below before anything is checked.
    ads.setFill(engine::AdKind::Rewarded, fill);
    advance(0.5f);
    store.setInt("Cash", 50);
    store.setInt("CurrentGift", 2);
    // Cell 0 is taken, so the free box has to land in cell 1.
    store.setInt(PlayerPrefManager::myValueKey(0), 4);
    loadMenu();
    MediationManager::instance->showRewardedAd([] {});  // uses up the ad loaded before; the reload follows the fill
    advance(3.0f);
    EXPECT_EQ(text(menu().gridBoxText), "100") << "the price, not an offer";

    press("BuyButton");
    advance(3.0f);
    EXPECT_FALSE(ads.showing()) << "BUY short of cash opens no ad";
    EXPECT_EQ(cell(1).boxLevel, 0);

    press("AdBoxButton");
    const engine::UiDraw* notice = drawn("MainMenu/Notice/Label");
    const bool fills = fill == engine::AdFill::Fill;
    // Compares two truths: the notice has to show when no ad fills and has to stay away when one
    // does.
    EXPECT_EQ(notice != nullptr && notice->text && notice->text->text == MainMenuUi::kNoAdNotice, !fills);
    advance(3.0f);  // the ad plays, the reward comes 0.15 s after it; the notice goes

    EXPECT_EQ(drawn("MainMenu/Notice"), nullptr) << "the notice is gone after a while";
    // Row 2 sells level 3, since a row's box is one level above its index.
    EXPECT_EQ(cell(1).boxLevel, fills ? 3 : 0);
    EXPECT_EQ(cell(2).boxLevel, 0) << "one ad, one box";
    // The free box costs no coins and does not move the shop's count, so neither the price nor the
    // progress changes.
    EXPECT_EQ(PlayerPrefManager::getCash(), 50);
    EXPECT_EQ(PlayerPrefManager::getCurrentGiftTurns(), 0);
    EXPECT_EQ(text(menu().giftAndTurnsText), "0/9");
  }
}

// Diamonds buy the box on sale or one a level above it; neither counts as a
// purchase of the shop, and each control is live only while diamonds cover it.
TEST_F(MainMenuUiTest, DiamondsBuyTheBoxOnSaleOrOneALevelUp) {
  // The cases sit on both sides of the two prices, 15 for the box on sale and 25 for the one above
  // it: 15 leaves 0, 40 leaves 15, while 14 and 24 are each one short.
  struct Case {
    const char* what;
    int diamonds;
    const char* control;
    bool boxLive, upLive;
    int level, diamondsAfter;
  };
  const Case cases[] = {
      {"the box on sale", 15, "DiamondBoxButton", true, false, 3, 0},
      {"a box a level up", 40, "DiamondTierUpButton", true, true, 4, 15},
      {"too few for either", 14, "DiamondBoxButton", false, false, 0, 14},
      {"too few for a level up", 24, "DiamondTierUpButton", true, false, 0, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freshStore();
    store.setInt("Diamond", c.diamonds);
    store.setInt("CurrentGift", 2);
    loadMenu();
    frame();
    EXPECT_EQ(!drawn("MainMenu/DiamondBoxButton")->disabled, c.boxLive);
    EXPECT_EQ(!drawn("MainMenu/DiamondTierUpButton")->disabled, c.upLive);
    EXPECT_EQ(drawn("MainMenu/DiamondBoxButton/Level")->text->text, "LVL 3");
    EXPECT_EQ(drawn("MainMenu/DiamondTierUpButton/Level")->text->text, "LVL 4");
    const int plays = menu().buySound->playCount();
    // The press is made even where the control is greyed; it must then place no box, spend nothing
    // and play no purchase sound.
    press(c.control);
    EXPECT_EQ(cell(0).boxLevel, c.level);
    EXPECT_EQ(PlayerPrefManager::getDiamond(), c.diamondsAfter);
    EXPECT_EQ(text(menu().diamondText), std::to_string(c.diamondsAfter));
    EXPECT_EQ(store.getInt(PlayerPrefManager::myValueKey(0), 0), c.level) << "stored at once";
    // The save is checked only where a purchase went through.
    if (c.level > 0) {
      EXPECT_TRUE(store.pendingChanges().empty()) << "and saved with the diamonds it cost";
    }
    EXPECT_EQ(menu().buySound->playCount(), plays + (c.level > 0 ? 1 : 0));
    EXPECT_EQ(PlayerPrefManager::getCurrentGiftTurns(), 0) << "not a purchase of the shop";
    EXPECT_EQ(PlayerPrefManager::getCash(), 100);
  }
}

// Every control of the menu, its panels' too, sounds when it takes a press.
TEST_F(MainMenuUiTest, EveryControlOfTheMenuSoundsWhenPressed) {
  // The seeds let every control in the list do its work: one gift for GIFTS, 40 diamonds for both
  // diamond boxes (15 + 25), and the starting cash for BUY.
  store.setInt("Gift", 1);
  store.setInt("Diamond", 40);
  loadMenu();
  // The order matters, as each panel's button is pressed before the controls inside that panel.
  const char* controls[] = {
      "MainMenu/GunsButton",
      "GunPanel/GunButton 1",
      "GunPanel/CloseButton",
      "MainMenu/Settings/SettingsButton",
      "MainMenu/Settings/SettingsPanel/SoundSwitch",
      "MainMenu/Settings/SettingsPanel/VibrationSwitch",
      "MainMenu/Settings/SettingsPanel/CloseButton",
      "MainMenu/BuyButton",
      "MainMenu/GiftButton",
      "MainMenu/AdBoxButton",
      "MainMenu/DiamondBoxButton",
      "MainMenu/DiamondTierUpButton",
  };
  for (const char* path : controls) {
    SCOPED_TRACE(path);
    engine::GameObject* control = world.find("MainMenuCanvas")->findChild(path);
    ASSERT_NE(control, nullptr);
    const int plays = menu().pressSound->playCount();
    // The press has to be accepted as well as heard, so a dead control fails here rather than only
    // at the sound count.
    EXPECT_TRUE(control->getComponent<engine::Button>()->press());
    EXPECT_EQ(menu().pressSound->playCount(), plays + 1);
  }
}

// The full grid is tried both short of cash and with plenty, so the refusal comes from the missing
// cell and not from the price.
TEST_F(MainMenuUiTest, AFullGridTakesNoCashNoGiftAndShowsNoAd) {
  store.setInt("Cash", 50);
  store.setInt("Gift", 3);
  loadMenu();
  fillGrid(1);
  press("BuyButton");
  press("GiftButton");
  store.setInt("Cash", 5000);
  press("BuyButton");
  // Waits long enough for an ad opened by one of the presses to show itself.
  advance(3.0f);
  EXPECT_EQ(PlayerPrefManager::getCash(), 5000);
  EXPECT_EQ(PlayerPrefManager::getGift(), 3);
  EXPECT_EQ(PlayerPrefManager::getCurrentGiftTurns(), 0);
  EXPECT_FALSE(ads.showing());
}

// Row 1 gives level 2 boxes, and both gifts take the row on sale without moving it on.
TEST_F(MainMenuUiTest, GiftsBecomeBoxesUntilNoneAreLeftThenTheGiftButtonTurnsOff) {
  store.setInt("Gift", 2);
  store.setInt("CurrentGift", 1);
  loadMenu();
  EXPECT_EQ(giftLabel(), "2");
  press("GiftButton");
  press("GiftButton");
  EXPECT_EQ(cell(0).boxLevel, 2);
  EXPECT_EQ(cell(1).boxLevel, 2);
  EXPECT_EQ(giftLabel(), "0");
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(store.getInt("Gift", -1), 0);
  EXPECT_TRUE(store.pendingChanges().empty()) << "each gift is saved at once";
  EXPECT_TRUE(menu().giftCount->getComponent<engine::Button>()->interactable);

  // Spending the last gift leaves the button on; it is this press, which finds none left, that
  // turns it off.
  press("GiftButton");
  EXPECT_EQ(cell(2).boxLevel, 0);
  EXPECT_FALSE(menu().giftCount->getComponent<engine::Button>()->interactable);
  EXPECT_EQ(PlayerPrefManager::getCurrentGiftTurns(), 0) << "gifts are not purchases";
}

TEST_F(MainMenuUiTest, GunButtonsFollowTheUnlockedGunsAndSelectTheirGun) {
  // Besides two ordinary values, 0 has to leave every button off and 99 has to light all four
  // without running past them.
  for (int unlocked : {1, 3, 0, 99}) {
    SCOPED_TRACE(unlocked);
    freshStore();
    store.setInt("LastNewGun", unlocked);
    loadMenu();
    ASSERT_EQ(menu().gunButtons.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(menu().gunButtons[i]->interactable, i < unlocked) << "button " << i;
  }
  // The last pass unlocked every gun, so the third button is live; index 2 chooses gun 3, as guns
  // count from 1.
  menu().gunButtons[2]->press();
  EXPECT_EQ(PlayerPrefManager::getCurrentGun(), 3);
}

// A locked gun says what unlocks it: the top of the gun before it, reached on that gun.
TEST_F(MainMenuUiTest, LockedGunsAreDrawnGreyedWithTheirLockMarkSayingWhatUnlocksThem) {
  // Guns 1 and 2 are open, so 3 and 4 have to carry the lock and the text about the gun before
  // them.
  store.setInt("LastNewGun", 2);
  loadMenu();
  press("GunsButton");
  // The closed panel waits off the screen, so the slide has to finish before its buttons are
  // looked for.
  advance(0.5f);
  const char* unlocks[] = {"", "", "GUN 2\nAT Lvl.15", "GUN 3\nAT Lvl.27"};
  for (int gun = 1; gun <= 4; ++gun) {
    SCOPED_TRACE(gun);
    const std::string button = "GunPanel/GunButton " + std::to_string(gun);
    // The face is read before the next call to drawn(), which gathers the list again.
    const engine::UiDraw* face = drawn(button.c_str());
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->disabled, gun > 2);
    EXPECT_EQ(drawn((button + "/Lock").c_str()) != nullptr, gun > 2) << "the lock mark";
    if (gun <= 2) continue;
    const engine::UiDraw* why = drawn((button + "/Lock/Label").c_str());
    ASSERT_NE(why, nullptr);
    ASSERT_NE(why->text, nullptr);
    EXPECT_EQ(why->text->text, unlocks[gun - 1]);
  }
}

// The shop's controls look live exactly when a press can give a box; BUY always
// shows its price, and the free box for an ad stays live while a cell is empty.
TEST_F(MainMenuUiTest, TheBuyAndGiftControlsLookDisabledWhenTheyCanGiveNoBox) {
  // Each control has its own condition: BUY needs cash and an empty cell, GIFTS a gift and an
  // empty cell, the ad box just an empty cell.
  struct Case {
    const char* what;
    int cash, gifts;
    bool fullGrid;
    bool buyLive, giftLive, adLive;
    const char* price;
  };
  for (const Case& c : {Case{"cash and gifts", 500, 2, false, true, true, true, "100"},
                        Case{"short of cash", 50, 0, false, false, false, true, "100"},
                        Case{"a full grid", 500, 2, true, false, false, false, "100"}}) {
    SCOPED_TRACE(c.what);
    freshStore();
    store.setInt("Cash", c.cash);
    store.setInt("Gift", c.gifts);
    loadMenu();
    // Filled after the load because it writes to the cells the menu has just built; the frame
    // below lets the controls follow.
    if (c.fullGrid) fillGrid(1);
    frame();
    ASSERT_NE(drawn("MainMenu/BuyButton"), nullptr);
    EXPECT_EQ(!drawn("MainMenu/BuyButton")->disabled, c.buyLive);
    EXPECT_EQ(!drawn("MainMenu/GiftButton")->disabled, c.giftLive);
    // The caption has to grey together with its button, not stay bright on a dead control.
    EXPECT_EQ(!drawn("MainMenu/GiftButton/Caption")->disabled, c.giftLive);
    const engine::UiDraw* price = drawn("MainMenu/BuyButton/Price");
    ASSERT_TRUE(price && price->text);
    EXPECT_EQ(price->text->text, c.price);
    EXPECT_EQ(!drawn("MainMenu/AdBoxButton")->disabled, c.adLive);
    EXPECT_NE(drawn("MainMenu/AdBoxButton/AdIcon/Label"), nullptr) << "reading AD";
  }
}

// Walks up the parents starting at the object itself, so the root counts as inside itself.
bool inside(const engine::GameObject& object, const engine::GameObject& root) {
  for (const engine::GameObject* o = &object; o; o = o->parent())
    if (o == &root) return true;
  return false;
}

// The banner stays up in the menu: on a 9:16 screen and on a taller phone, no
// control of the menu lies under its strip, off the screen, or over another.
TEST_F(MainMenuUiTest, EveryMenuControlStaysClearOfTheBanner) {
  // Without the overlay the banner would have no widget to measure the controls against.
  drawAds();
  loadMenu();
  ASSERT_NE(MediationManager::instance.get(), nullptr);
  MediationManager::instance->showBannerAd();
  frame();
  const engine::GameObject& strip = *world.find("AdBanner");
  const engine::GameObject& menuCanvas = *world.find("MainMenuCanvas");
  // The list is gathered for each window, so the layout is worked out anew for every shape of
  // screen.
  for (const engine::Vec2 window : {engine::Vec2(540, 960), engine::Vec2(1170, 2532), engine::Vec2(720, 1280)}) {
    SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
    list.gather(world, window);
    const engine::UiDraw* shown = list.find(strip);
    ASSERT_NE(shown, nullptr) << "the banner is drawn";
    const engine::Rect under = shown->rect;
    // Holds pointers into the gathered list, so it lives for one window only and is gone before
    // the next gather.
    std::vector<const engine::UiDraw*> controls;
    for (const engine::UiDraw& widget : list.widgets()) {
      const engine::Rect& r = widget.rect;
      const bool onScreen = r.max.y > 0.0f && r.min.y < widget.area.y;  // the closed gun panel waits below
      // The shop's progress bar is no button but has to stay as clear as one, so it is picked by
      // name.
      const bool control = widget.button || widget.object->name() == "ShopProgressBar";
      if (!control || !onScreen || !inside(*widget.object, menuCanvas)) continue;
      // Each control is compared with those accepted before it, so every pair is checked once. The
      // comparisons are strict, so controls that merely touch do not count as overlapping.
      for (const engine::UiDraw* other : controls)
        EXPECT_FALSE(r.min.x < other->rect.max.x && other->rect.min.x < r.max.x && r.min.y < other->rect.max.y &&
                     other->rect.min.y < r.max.y)
            << widget.object->name() << " covers " << other->object->name();
      controls.push_back(&widget);
      SCOPED_TRACE(widget.object->name());
      // The lip hangs below the button's rectangle, so it is taken off the lower edge before
      // comparing with the top of the banner.
      EXPECT_GE(r.min.y - engine::UiDrawList::kButtonLip, under.max.y) << "above the banner, its lip too";
      EXPECT_GE(r.min.x, 0.0f);
      EXPECT_LE(r.max.x, widget.area.x);
      EXPECT_LE(r.max.y, widget.area.y);
    }
    // Guards against the filter above dropping everything, which would let the checks pass on an
    // empty list.
    EXPECT_GE(controls.size(), 6u) << "PLAY, BUY, its progress, GIFTS, GUNS, SET";
  }
}

// The upgrade cells' titles and ranges are the menu's own labels: drawn in full
// on a 9:16 screen and on phones' narrower ones, and clear of every control.
TEST_F(MainMenuUiTest, TheMenuTitlesAreDrawnInFullBesideItsControlsOnEveryScreen) {
  loadMenu();
  const engine::FontAtlas font(engine::embeddedFont());
  engine::DrawList frameList(font);
  std::vector<const engine::WorldText*> titles;
  world.find("MergeGrid")->getComponentsInChildren(titles, true);
  // Labels under a Box belong to the boxes and not to the menu's titles, so they are left out.
  std::erase_if(titles, [](const engine::WorldText* t) { return t->gameObject().parent()->name() == "Box"; });
  ASSERT_EQ(titles.size(), 4u) << "two names and two ranges";
  for (const engine::Vec2 window : {engine::Vec2(1170, 2532), engine::Vec2(360, 800), engine::Vec2(540, 960)}) {
    SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
    frameList.gather(world, static_cast<int>(window.x), static_cast<int>(window.y));
    for (const engine::WorldText* title : titles) {
      SCOPED_TRACE(title->text);
      // Matches by the component and not by its words, since two titles could read the same.
      const auto line = std::find_if(frameList.labels().begin(), frameList.labels().end(),
                                     [&](const engine::LabelDraw& l) { return l.text == title; });
      ASSERT_NE(line, frameList.labels().end());
      EXPECT_FLOAT_EQ(line->fade, 1.0f) << "never faded";
      for (const engine::UiDraw& widget : frameList.ui().widgets()) {
        // Leaves out widgets without an image, fully transparent ones and those as wide as the
        // screen, such as backdrops; what remains could really hide a title.
        const bool shows = widget.image && widget.imageColor.a > 0.0f && widget.rect.size().x < widget.area.x;
        if (!shows) continue;
        // Widget rectangles are in canvas units and labels in window pixels. A canvas 1080 wide in
        // a window of 540, say, gives a scale of 0.5, so a widget edge at 200 lands on pixel 100.
        const engine::Vec2 scale = window / widget.area;
        const engine::Rect r{widget.rect.min * scale, widget.rect.max * scale};
        EXPECT_FALSE(r.min.x < line->screen.max.x && line->screen.min.x < r.max.x && r.min.y < line->screen.max.y &&
                     line->screen.min.y < r.max.y)
            << widget.object->name() << " covers it";
      }
    }
  }
}

// Opens, closes and opens again, so the second opening shows that a finished slide can be played
// once more.
TEST_F(MainMenuUiTest, TheGunPanelSlidesInAndOutInAThirdOfASecond) {
  loadMenu();
  engine::GameObject& panel = *menu().gunPanel;
  EXPECT_EQ(panel.position(), MainMenuUi::kGunPanelClosed);
  press("GunsButton");
  advance(0.35f);
  EXPECT_NEAR(panel.position().y, 0.0f, 0.01f);
  press("CloseButton");
  advance(0.15f);
  // Out-quad has covered 1 - 0.5 * 0.5 = 0.75 of the way at half the time, where a linear slide
  // would have covered only half.
  EXPECT_LT(panel.position().y, -900.0f) << "out-quad: more than half the way at half the time";
  advance(0.17f);
  // Compared exactly: the panel has to end on its closed position, not merely near it.
  EXPECT_EQ(panel.position(), MainMenuUi::kGunPanelClosed);
  press("GunsButton");
  advance(0.35f);
  EXPECT_NEAR(panel.position().y, 0.0f, 0.01f) << "restarted from its beginning";
}

// The bars show the row the chosen gun shoots with, whatever the cells hold.
TEST_F(MainMenuUiTest, TheGunDetailsBarsShowTheRowTheChosenGunShootsWith) {
  // The row is what the bars should show. rangeCell is stored for cell 12 and changes from case to
  // case to prove that it has no say.
  struct Case {
    int gun, gunDF, rangeCell;
    float row;
  };
  // Gun 2 at 4 shoots with row 11, so each bar stands at 11/39, about 0.28; gun 4 at 13 reaches
  // row 39 and fills them.
  for (const Case c : {Case{1, 0, 5, 0.0f}, Case{1, 3, 1, 3.0f}, Case{2, 0, 0, 8.0f}, Case{2, 4, 8, 11.0f},
                       Case{4, 13, 0, 39.0f}, Case{3, 0, INT_MAX, 15.0f}}) {
    SCOPED_TRACE(testing::Message() << "gun " << c.gun << " at " << c.gunDF);
    freshStore();
    store.setInt("CurrentGun", c.gun);
    store.setInt(PlayerPrefManager::gunDamageFireRateKey(c.gun), c.gunDF);
    store.setInt(PlayerPrefManager::myValueKey(12), c.rangeCell);
    loadMenu();
    EXPECT_FLOAT_EQ(menu().fillBarDamage->fillAmount(), c.row / 39.0f);
    EXPECT_FLOAT_EQ(menu().fillBarFireRate->fillAmount(), c.row / 39.0f);
    EXPECT_FLOAT_EQ(menu().fillBarRange->fillAmount(), c.row / 39.0f);
  }
}

TEST_F(MainMenuUiTest, ShopValuesOutsideTheTableKeepTheShopSaneAndSayWhy) {
  // Each case damages one stored value and then presses BUY once.
  struct Case {
    const char* what;
    int cash, currentGift, turns;
    const char* priceLabel;
    int boxLevel;  // of the box that one press places; 0 = none
    int cashAfter;
  };
  // The huge count prices at 100 + 3 * 2147483647 = 6442451041, which does not fit in 32 bits; had
  // it wrapped, the box could have looked affordable. Tiers are pulled back into the table, so
  // anything past its end sells the last of 14 rows, a level 14 box.
  const Case cases[] = {
      {"a negative purchase count prices as none", 1000, 0, -50, "100", 1, 900},
      {"a huge purchase count is never affordable", INT_MAX, 0, INT_MAX, "6442451041", 0, INT_MAX},
      {"a tier below the table sells its first row", 1000, -3, 0, "100", 1, 900},
      {"a tier past the table sells its last row", 1000, 1000, 0, "100", 14, 900},
      {"the largest tier does not overflow", 1000, INT_MAX, 0, "100", 14, 900},
      {"a negative balance is repaired to 0 and buys nothing", -5, 0, 0, "100", 0, 0},
  };
  // With no ad to fill, a box in cell 0 can only come from the purchase.
  ads.setFill(engine::AdKind::Rewarded, engine::AdFill::Fail);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freshStore();
    store.setInt("Cash", c.cash);
    store.setInt("CurrentGift", c.currentGift);
    store.setInt("CurrentGiftTurns", c.turns);
    loadMenu();
    EXPECT_EQ(text(menu().gridBoxText), c.priceLabel);
    press("BuyButton");
    EXPECT_EQ(cell(0).boxLevel, c.boxLevel);
    EXPECT_EQ(PlayerPrefManager::getCash(), c.cashAfter);
    // At INT_MAX one more purchase would overflow the count, so it has to stay where it is.
    EXPECT_GE(PlayerPrefManager::getCurrentGiftTurns(), c.turns) << "the count never wraps";
  }
  EXPECT_TRUE(log.contains("CurrentGift 1000 is outside the gift-box table of 14 rows"));
}

// With targets of 1 and 2, the first purchase already moves to the second row. The second purchase
// reaches that row's target too, but there is no row to move on to, so the shop keeps selling
// level 2 while the count runs on to 4 of 2.
TEST_F(MainMenuUiTest, TheShopStaysOnItsLastRow) {
  GiftBoxTable table;
  table.rows = {{"a", 1}, {"b", 2}};
  // Covers all four purchases: 100 + 103 + 106 + 109 = 418.
  store.setInt("Cash", 1000);
  loadMenu(table);
  for (int i = 0; i < 4; ++i) press("BuyButton");
  EXPECT_EQ(PlayerPrefManager::getCurrentGift(), 1);
  EXPECT_EQ(cell(3).boxLevel, 2);
  EXPECT_EQ(text(menu().giftAndTurnsText), "4/2");
}

TEST_F(MainMenuUiTest, PlayLoadsTheLevelAndTheShopsBoxesReachTheStore) {
  store.setInt("Tutorial", 1);
  loadMenu();
  EXPECT_FALSE(menu().tutorialPanel->activeSelf()) << "the tutorial is done";
  press("BuyButton");
  // A stand-alone level scene is enough here, as the test only needs PLAY to have somewhere to go.
  world.registerScene(2, [](engine::World& w) { w.create("Level"); });
  press("PlayButton");
  // The scene is checked a frame after the press, not straight after it.
  frame();
  EXPECT_EQ(world.activeScene(), 2);
  EXPECT_EQ(store.getInt(PlayerPrefManager::myValueKey(0), 0), 1);
  // Nothing may still wait to be saved once the menu has given way to the level.
  EXPECT_TRUE(store.pendingChanges().empty());
}

TEST_F(MainMenuUiTest, OnAPhoneTallerThanNineBySixteenATapOnPlayStartsTheLevel) {
  // Unlike press(), this goes from the touch through the click system, so a widget lying over PLAY
  // would take the tap and fail the test.
  engine::UiClicks clicks(world, input);
  world.addSystem(clicks);
  const engine::Vec2 screen(1170.0f, 2532.0f);  // 390x844 at three pixels a point
  input.setScreenSize(1170, 2532);
  loadMenu();
  world.registerScene(2, [](engine::World& w) { w.create("Level"); });
  frame();
  // The centre is worked out for the same screen size the input was given; a different one would
  // put the finger beside the button.
  const int finger = input.touchDown(engine::widgetCentre(*world.find("PlayButton"), screen));
  input.endTouch(finger);  // down and up between two frames
  frame();
  frame();
  frame();
  EXPECT_EQ(world.activeScene(), 2) << "nothing lies over PLAY, not even the closed gun panel";
  // The click system is local to this test while the world lives on, so it has to be removed
  // before it goes out of scope.
  world.removeSystem(clicks);
}

}  // namespace
