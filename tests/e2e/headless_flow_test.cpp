/*
 * Follows the player through one level on the fixture's world, from the splash through menu, play
 * and reward back to the menu, then runs the real program headless to see that it ends by itself.
 * The long test is one chain: every step needs the scene and the balances the step before left, so
 * steps cannot be reordered.
 */
#include <gtest/gtest.h>

#include "hubs/level.h"
#include "hubs/mission.h"
#include "hubs/player_pref_manager.h"
#include "scenes/gameplay_fixture.h"
#include "support/program.h"
#include "support/temp_dir.h"
#include "track/rewarded_bar.h"

namespace {

using HeadlessFlowTest = GameplayTest;

// The road of one level on the real scenes, from the splash to the main menu again.
TEST_F(HeadlessFlowTest, SplashMenuLevelRewardAndBackToTheMenu) {
  startServices();
  world.loadSceneNow(0);
  advance(3.6f);
  ASSERT_EQ(world.activeScene(), 1) << "the splash hands over to the menu";

  ASSERT_TRUE(press("PlayButton"));
  frame();
  ASSERT_EQ(world.activeScene(), 2);
  frame();
  EXPECT_TRUE(shown("InGameUi"));
  EXPECT_EQ(label("Level_Text"), "1");
  EXPECT_EQ(label("Cash_txt"), "100");
  EXPECT_EQ(label("Diamond_txt"), "10");

  const engine::GameObject& rig = *world.findWithTag("Player");
  // The rig is held by reference and moves on, so its starting z is copied before the press.
  const float spawnZ = rig.position().z;
  ASSERT_TRUE(press("StartButton"));
  advance(1.0f);
  EXPECT_GT(rig.position().z, spawnZ) << "the rig runs once the level starts";
  completeMission();
  EXPECT_TRUE(shown("LvlCompleteMenu"));
  EXPECT_EQ(PlayerPrefManager::getLevel(), 2);

  // The reward bar's diamond claim: the multiplied reward, less the 10 diamonds it costs.
  advance(0.5f);
  const Level& layout = *ReferenceManager::instance->level;
  ASSERT_TRUE(press("ByDiamondButton"));
  const int multiple = world.findComponent<RewardedBar>()->multiple;  // the zone under the needle at the press
  EXPECT_GE(multiple, 2);
  EXPECT_EQ(PlayerPrefManager::getCash(), 100 + multiple * layout.currentLevelCashReward);
  // The claim is paid from the 10 diamonds at the start: with a multiple of 3 and a reward of 4
  // the balance is 10 + 12 - 10 = 12.
  EXPECT_EQ(PlayerPrefManager::getDiamond(), 10 + multiple * layout.currentLevelDiamondReward - 10);
  EXPECT_EQ(PlayerPrefManager::getGift(), multiple * layout.currentLevelGiftReward);
  // The two waits bracket the return to the menu: still in the level 1.9 seconds after the claim,
  // gone by 2.1.
  advance(1.9f);
  EXPECT_EQ(world.activeScene(), 2);
  advance(0.2f);
  EXPECT_EQ(world.activeScene(), 1) << "level 2 is next: no bonus offer";
  EXPECT_EQ(PlayerPrefManager::getLevel(), 2);
}

TEST(HeadlessProgram, StopsOnceTheMainMenuShows) {
  TempDir data;
  const ProgramRun run = runTrackfire({"--headless", "--data-dir", data.path().string()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "");
}

}  // namespace
