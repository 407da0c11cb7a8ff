// The autoplay player in the main menu, with the pointer only: what it buys,
// places, merges and drops before it presses PLAY, from a few stored menus.

#include "autoplay/autoplay_menu_player.h"

#include <gtest/gtest.h>

#include <string>

#include "autoplay/autoplay_player.h"
#include "hubs/player_pref_manager.h"
#include "menu/journey_fixture.h"
#include "menu/main_menu_ui.h"
#include "scenes/prefabs/merge_grid.h"
#include "scenes/scene_table.h"

namespace {

constexpr int kGridCells = kGridRows * kGridColumns;

class AutoplayMenuTest : public JourneyTest {
 protected:
  explicit AutoplayMenuTest(engine::AdsMode ads = engine::AdsMode::Fail) : JourneyTest(ads) {}

  // From the splash through the menu, as the player plays it, until PLAY loads the level.
  void playMenu() {
    if (!player_) {
      player_ = &addAutoplayPlayer(world(), 1, [](const std::string&) {});
      playMenuWith(*player_);
    }
    toMenu();
    for (int frame = 0; frame < 60 * 60 && world().activeScene() != kGameplayScene; ++frame) advance(1.0f / 60.0f);
    ASSERT_EQ(world().activeScene(), kGameplayScene) << "the player never pressed PLAY";
  }
  static int stored(int cell) { return PlayerPrefManager::getMyValue(cell); }

 private:
  AutoplayPlayer* player_ = nullptr;  // one for the whole test: it lives across scene loads
};

TEST_F(AutoplayMenuTest, AFreshGameBuysItsFirstBoxAndPutsItOnTheGun) {
  playMenu();
  EXPECT_EQ(PlayerPrefManager::getCurrentGiftTurns(), 1);
  EXPECT_EQ(PlayerPrefManager::getCash(), 0);
  EXPECT_EQ(stored(0), 0);
  EXPECT_EQ(stored(CellData::kDamageFireRateIndex), 1);
  EXPECT_EQ(PlayerPrefManager::getGunDamageFireRate(1), 1);
  advance(0.1f);
  EXPECT_EQ(PlayerPrefManager::getPowerUpLevel(), 1) << "the level starts from the gun's level";
}

// Cash, gifts and boxes to spare: nothing is left that a player would still do.
TEST_F(AutoplayMenuTest, ARichMenuIsSpentPlacedMergedAndDroppedOnTheUpgradeCells) {
  PlayerPrefManager::setCash(1000);
  PlayerPrefManager::setGift(2);
  const int boxes[] = {3, 3, 5, 2, 6};
  for (int cell = 0; cell < 5; ++cell) PlayerPrefManager::setMyValue(cell, boxes[cell]);
  PlayerPrefManager::setMyValue(CellData::kDamageFireRateIndex, 2);
  PlayerPrefManager::setGunDamageFireRate(1, 2);
  playMenu();

  int filled = 0;
  for (int cell = 0; cell < kGridCells; ++cell) {
    filled += stored(cell) > 0 ? 1 : 0;
    for (int other = cell + 1; other < kGridCells; ++other)
      if (stored(cell) > 0) {
        EXPECT_NE(stored(cell), stored(other)) << "cells " << cell << " and " << other << " would merge";
      }
  }
  const bool room = filled < kGridCells;
  EXPECT_TRUE(!room || PlayerPrefManager::getGift() == 0) << "gifts held with room on the grid";
  EXPECT_TRUE(!room || PlayerPrefManager::getCash() < 100 + 3 * PlayerPrefManager::getCurrentGiftTurns())
      << "cash for a box with room on the grid";
  const int damage = stored(CellData::kDamageFireRateIndex);
  const int range = stored(CellData::kRangeIndex);
  EXPECT_GE(damage, 6) << "the best box gun 1 takes, or better";
  EXPECT_GE(range, 1);
  EXPECT_LE(range, damage) << "the damage/fire-rate cell is served first";
  for (int cell = 0; cell < kGridCells; ++cell)
    if (stored(cell) <= 8) {
      EXPECT_LE(stored(cell), damage) << "a better box for the gun left on cell " << cell;
    }
  EXPECT_EQ(PlayerPrefManager::getGunDamageFireRate(1), damage);
}

// Each case: gun 1's level on its cell, a box on the grid, gun 2 unlocked. A new
// gun starts at the top of the last one, so switching never costs strength.
TEST_F(AutoplayMenuTest, ItSwitchesToANewlyUnlockedGunThatNeverStartsWeaker) {
  struct Case {
    int gunOne, box;
    int gun, damage, range, row;  // afterwards: the chosen gun, its two cells, the row shot with
  };
  const Case cases[] = {
      {8, 15, 2, 15, 0, 15},  // gun 1's box stays with gun 1
      {5, 3, 2, 0, 0, 8},     // no box gun 2 takes, and still stronger than gun 1 at 5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("gun 1 at " + std::to_string(c.gunOne) + ", box " + std::to_string(c.box));
    world().loadSceneNow(kSplashScene);
    PlayerPrefManager::setCurrentGun(1);
    PlayerPrefManager::setLastNewGun(2);
    PlayerPrefManager::setCash(0);
    for (int cell = 0; cell <= CellData::kRangeIndex; ++cell) PlayerPrefManager::setMyValue(cell, 0);
    PlayerPrefManager::setMyValue(0, c.box);
    PlayerPrefManager::setMyValue(CellData::kDamageFireRateIndex, c.gunOne);
    PlayerPrefManager::setGunDamageFireRate(1, c.gunOne);
    PlayerPrefManager::setGunDamageFireRate(2, 0);
    playMenu();
    EXPECT_EQ(PlayerPrefManager::getCurrentGun(), c.gun);
    EXPECT_EQ(stored(CellData::kDamageFireRateIndex), c.damage);
    EXPECT_EQ(stored(CellData::kRangeIndex), c.range);
    advance(0.1f);
    EXPECT_EQ(PlayerPrefManager::getPowerUpLevel(), c.row);
    EXPECT_EQ(PlayerPrefManager::getGunDamageFireRate(1), c.gunOne);
  }
}

// A grid jammed by boxes below the level on sale, each the last of its level:
// they are sold on the shop, and the cash and diamonds they leave room for are spent.
TEST_F(AutoplayMenuTest, ItSellsBoxesThatCanNeverMergeAndSpendsCashAndDiamondsOnTheRoom) {
  PlayerPrefManager::setCurrentGift(10);
  PlayerPrefManager::setCurrentGiftTurns(100);
  PlayerPrefManager::setCash(300);  // a box costs 400: the sales make up the rest
  PlayerPrefManager::setDiamond(60);
  const int boxes[kGridCells] = {1, 2, 4, 5, 6, 7, 9, 10, 16};
  for (int cell = 0; cell < kGridCells; ++cell) PlayerPrefManager::setMyValue(cell, boxes[cell]);
  playMenu();
  for (int cell = 0; cell < kGridCells; ++cell) {
    EXPECT_TRUE(stored(cell) == 0 || stored(cell) >= 11) << "cell " << cell << " still holds " << stored(cell);
  }
  EXPECT_LT(PlayerPrefManager::getDiamond(), AutoplayMenuPlayer::kClaimReserve + MainMenuUi::kDiamondBoxPrice)
      << "diamonds beyond the claim's reserve are spent";
  EXPECT_GE(PlayerPrefManager::getDiamond(), AutoplayMenuPlayer::kClaimReserve);
  EXPECT_LT(PlayerPrefManager::getCash(), 100 + 3 * PlayerPrefManager::getCurrentGiftTurns())
      << "the cash of the sales is spent";
  EXPECT_GT(PlayerPrefManager::getCurrentGiftTurns(), 100);
}

class AutoplayMenuWithAdsTest : public AutoplayMenuTest {
 protected:
  AutoplayMenuWithAdsTest() : AutoplayMenuTest(engine::AdsMode::Fill) {}
};

TEST_F(AutoplayMenuWithAdsTest, ShortOfCashItTakesOneFreeBoxByAdAVisit) {
  PlayerPrefManager::setCash(0);
  playMenu();
  EXPECT_EQ(stored(CellData::kDamageFireRateIndex), 1) << "the ad's box went onto the gun";
  for (int cell = 0; cell < kGridCells; ++cell) EXPECT_EQ(stored(cell), 0) << "a second ad box on cell " << cell;
  EXPECT_EQ(PlayerPrefManager::getCurrentGiftTurns(), 0) << "no box was bought with cash";
}

}  // namespace
