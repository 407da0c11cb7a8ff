// The main menu played with the pointer: a gun chosen in the gun panel rules
// the upgrade cells at once, no upgrade cell ever holds a level outside the
// chosen gun's range, and whatever the player paid for or switched is on disk
// right after the press.

#include <gtest/gtest.h>

#include <string>

#include "hubs/player_pref_manager.h"
#include "menu/journey_fixture.h"
#include "platform/ui/world_text.h"
#include "scenes/prefabs/merge_grid.h"
#include "scenes/scene_table.h"
#include "support/sqlite_file.h"

namespace {

constexpr int kGridCells = kGridRows * kGridColumns;

class MenuJourneyTest : public JourneyTest {
 protected:
  std::string upgradeLabel(int index) {
    return cell(index).gameObject().findChild("Label")->getComponent<engine::WorldText>()->text;
  }
  bool modelShown(int gun) {
    return world().find("GunHolder")->child(static_cast<std::size_t>(gun) - 1)->child(0)->activeSelf();
  }
  std::map<std::string, std::int64_t> onDisk() { return storedRows(data / "progress.db"); }
};

TEST_F(MenuJourneyTest, AGunPickedInThePanelRulesTheModelAndBothUpgradeCellsAtOnce) {
  PlayerPrefManager::setLastNewGun(2);
  PlayerPrefManager::setMyValue(0, 3);
  PlayerPrefManager::setMyValue(1, 9);
  toMenu();
  ASSERT_EQ(upgradeLabel(CellData::kDamageFireRateIndex), "Lvl.1~8");
  chooseGun(2);
  EXPECT_TRUE(modelShown(2));
  EXPECT_FALSE(modelShown(1));
  EXPECT_EQ(upgradeLabel(CellData::kDamageFireRateIndex), "Lvl.8~15");
  EXPECT_EQ(upgradeLabel(CellData::kRangeIndex), "Lvl.8~15");

  drag(0, CellData::kDamageFireRateIndex);
  EXPECT_EQ(cell(0).boxLevel, 3) << "gun 2 takes no level-3 box";
  EXPECT_EQ(PlayerPrefManager::getGunDamageFireRate(2), 0);
  drag(1, CellData::kDamageFireRateIndex);
  EXPECT_EQ(PlayerPrefManager::getGunDamageFireRate(2), 2);
  EXPECT_EQ(PlayerPrefManager::getPowerUpLevel(), 9);
}

// Each case: the chosen gun, a box already in an upgrade cell, the box dropped
// on it from cell 0. A level past the gun's range is refused by a drop and by a
// merge alike, and the boxes stay where they were.
TEST_F(MenuJourneyTest, AnUpgradeCellRefusesEveryLevelOutsideTheChosenGunsRange) {
  struct Case {
    int gun, upgradeCell, inCell, dropped;
    bool taken;
  };
  const Case cases[] = {
      {1, CellData::kDamageFireRateIndex, 8, 8, false},  // 9 would pass gun 1's 8
      {1, CellData::kDamageFireRateIndex, 0, 9, false},
      {1, CellData::kDamageFireRateIndex, 7, 7, true},
      {1, CellData::kRangeIndex, 8, 8, false},
      {2, CellData::kDamageFireRateIndex, 15, 15, false},
      {2, CellData::kDamageFireRateIndex, 0, 16, false},
      {2, CellData::kDamageFireRateIndex, 3, 3, false},  // gun 1's box left in the cell: 4 is below 8
      {2, CellData::kRangeIndex, 14, 14, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("gun " + std::to_string(c.gun) + " cell " + std::to_string(c.upgradeCell) + " holding " +
                 std::to_string(c.inCell) + ", box " + std::to_string(c.dropped));
    world().loadSceneNow(kSplashScene);  // the last case's menu writes its cells as it goes
    PlayerPrefManager::setCurrentGun(c.gun);
    PlayerPrefManager::setLastNewGun(2);
    PlayerPrefManager::setMyValue(0, c.dropped);
    PlayerPrefManager::setMyValue(c.upgradeCell, c.inCell);
    toMenu();
    drag(0, c.upgradeCell);
    const int expected = c.taken ? (c.inCell ? c.inCell + 1 : c.dropped) : c.inCell;
    EXPECT_EQ(cell(c.upgradeCell).boxLevel, expected);
    EXPECT_EQ(cell(0).boxLevel, c.taken ? 0 : c.dropped);
    if (c.taken) {
      EXPECT_EQ(onDisk()["My Value " + std::to_string(c.upgradeCell)], expected);
    }
  }
}

// Before the mend two level-8 boxes merged on gun 1's cell stored 9, and every
// later write was refused: taking the box out no longer reset the gun.
TEST_F(MenuJourneyTest, GunOnesDamageCellStaysWritableAfterARefusedMerge) {
  PlayerPrefManager::setMyValue(0, 8);
  PlayerPrefManager::setMyValue(1, 8);
  toMenu();
  drag(0, CellData::kDamageFireRateIndex);
  drag(1, CellData::kDamageFireRateIndex);
  EXPECT_EQ(PlayerPrefManager::getGunDamageFireRate(1), 8);
  drag(CellData::kDamageFireRateIndex, 2);
  EXPECT_EQ(cell(2).boxLevel, 8);
  EXPECT_EQ(PlayerPrefManager::getGunDamageFireRate(1), 0) << "the reset is written";
}

TEST_F(MenuJourneyTest, BoxesFromTheShopAndFromGiftsAreOnDiskRightAfterThePress) {
  PlayerPrefManager::setGift(1);
  toMenu();
  ASSERT_TRUE(click("BuyButton"));
  ASSERT_TRUE(click("GiftButton"));
  const auto rows = onDisk();
  EXPECT_EQ(rows.at("Cash"), 0);
  EXPECT_EQ(rows.at("Gift"), 0);
  EXPECT_EQ(rows.at("My Value 0"), 1);
  EXPECT_EQ(rows.at("My Value 1"), 1);
}

TEST_F(MenuJourneyTest, ADropOnTheDamageCellOfGunThreeSavesTheGunLevelAndTheTutorialAtOnce) {
  PlayerPrefManager::setLastNewGun(3);
  PlayerPrefManager::setCurrentGun(3);
  PlayerPrefManager::setMyValue(0, 16);
  toMenu();
  drag(0, CellData::kDamageFireRateIndex);
  const auto rows = onDisk();
  EXPECT_EQ(rows.at("GunLevel"), 16);
  EXPECT_EQ(rows.at("Gun 3 DF"), 2);
  EXPECT_EQ(rows.at("Tutorial"), 1);
}

TEST_F(MenuJourneyTest, AGunPickIsOnDiskRightAfterThePress) {
  PlayerPrefManager::setLastNewGun(2);
  toMenu();
  ASSERT_TRUE(click("GunsButton"));
  advance(0.5f);
  ASSERT_TRUE(click("GunButton 2"));
  EXPECT_EQ(onDisk().at("CurrentGun"), 2);
}

TEST_F(MenuJourneyTest, TheSettingsSwitchesAreOnDiskRightAfterThePress) {
  toMenu();
  ASSERT_TRUE(click("SettingsButton"));
  advance(0.5f);
  ASSERT_TRUE(click("SoundSwitch"));
  ASSERT_TRUE(click("VibrationSwitch"));
  const auto rows = onDisk();
  EXPECT_EQ(rows.at("Sound"), 0);
  EXPECT_EQ(rows.at("Vibration"), 0);
}

class RewardedBoxTest : public JourneyTest {
 protected:
  RewardedBoxTest() : JourneyTest(engine::AdsMode::Fill) {}
  void watchAd() { advance(1.5f); }  // it plays to its end, pays and closes
};

TEST_F(RewardedBoxTest, ABoxPaidByAnAdGoesToTheFirstCellEmptyWhenTheRewardComes) {
  PlayerPrefManager::setCash(0);
  PlayerPrefManager::setMyValue(1, 2);
  toMenu();
  advance(1.0f);                      // the rewarded ad has loaded
  ASSERT_TRUE(click("AdBoxButton"));  // the free box is asked for
  // While the ad plays the player moves a box into cell 0.
  drag(1, 0);
  watchAd();
  EXPECT_EQ(cell(0).boxLevel, 2) << "the player's box stays";
  EXPECT_EQ(cell(1).boxLevel, 1) << "the rewarded box took the first empty cell";
  EXPECT_EQ(storedRows(data / "progress.db")["My Value 1"], 1);
}

TEST_F(RewardedBoxTest, ASecondPressWhileTheAdPlaysLosesNothingAndTheAdPaysOneBox) {
  PlayerPrefManager::setCash(0);
  toMenu();
  advance(1.0f);
  ASSERT_TRUE(click("AdBoxButton"));
  click("AdBoxButton");
  watchAd();
  EXPECT_EQ(cell(0).boxLevel, 1);
  EXPECT_EQ(cell(1).boxLevel, 0) << "one ad, one box";
  ASSERT_TRUE(click("AdBoxButton"));
  watchAd();
  EXPECT_EQ(cell(1).boxLevel, 1) << "the next ad pays the next box";
}

TEST_F(RewardedBoxTest, WithTheGridFullWhenTheRewardComesNoBoxIsPlacedOrOverwritten) {
  PlayerPrefManager::setCash(0);
  PlayerPrefManager::setGift(1);
  for (int index = 1; index < kGridCells; ++index) PlayerPrefManager::setMyValue(index, 3);
  toMenu();
  advance(1.0f);
  ASSERT_TRUE(click("AdBoxButton"));  // the free box is asked for
  ASSERT_TRUE(click("GiftButton"));   // and the gift fills it while the ad plays
  watchAd();
  EXPECT_EQ(cell(0).boxLevel, 1) << "the gift's box stays";
  for (int index = 1; index < kGridCells; ++index) EXPECT_EQ(cell(index).boxLevel, 3) << index;
}

}  // namespace
