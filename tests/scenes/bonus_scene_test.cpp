#include <gtest/gtest.h>

#include <string>

#include "hubs/player_pref_manager.h"
#include "scenes/prefabs/physics_gameplay_fixture.h"

namespace {

using BonusSceneTest = PhysicsGameplayTest;

TEST_F(BonusSceneTest, ItsOwnStartControlStartsTheMissionOnce) {
  world.loadSceneNow(3);
  frame();
  const CallCounter& started = listen(hub().onMissionStarted);
  EXPECT_TRUE(press("BonusStartButton"));
  EXPECT_FALSE(press("BonusStartButton")) << "the control hides once pressed";
  EXPECT_EQ(started.calls, 1);
}

// A straight run down the middle: the pickups on its line and the three cash
// gates pay as they are passed, the counters follow the store, and the exit
// gate shows what the run added for two seconds before the menu returns.
TEST_F(BonusSceneTest, ARunPaysItsPickupsAndGatesAndShowsTheTotalBeforeTheMenu) {
  PlayerPrefManager::setCash(100);
  PlayerPrefManager::setDiamond(10);
  world.loadSceneNow(3);
  frame();
  EXPECT_EQ(label("Level_Text"), "BONUS");
  EXPECT_EQ(label("Cash_txt"), "100");
  EXPECT_EQ(label("Diamond_txt"), "10");
  EXPECT_FALSE(shown("BonusTotal"));

  ASSERT_TRUE(press("BonusStartButton"));
  for (int f = 0; f < 60 * 60 && !shown("BonusTotal"); ++f) frame();
  ASSERT_TRUE(shown("BonusTotal")) << "the rig reaches the exit gate";
  const int cash = PlayerPrefManager::getCash(), diamonds = PlayerPrefManager::getDiamond();
  EXPECT_GT(cash, 100 + 100 + 150 + 250) << "the gates' counts and the cash on the middle line";
  EXPECT_GT(diamonds, 10);
  EXPECT_EQ(label("TotalCash"), "+" + std::to_string(cash - 100));
  EXPECT_EQ(label("TotalDiamonds"), "+" + std::to_string(diamonds - 10));
  EXPECT_EQ(label("Cash_txt"), std::to_string(cash));

  advance(1.9f);
  EXPECT_EQ(world.activeScene(), 3) << "the total stays up";
  EXPECT_EQ(PlayerPrefManager::getCash(), cash) << "nothing pays after the exit";
  advance(0.2f);
  EXPECT_EQ(world.activeScene(), 1);
}

}  // namespace
