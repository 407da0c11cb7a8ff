#include <gtest/gtest.h>

#include "flow/player_pref_manager.h"
#include "scenes/gameplay_fixture.h"

namespace {

// The reward bar as the gameplay scene builds it on its level-complete panel.
class RewardBarSceneTest : public GameplayTest {
 protected:
  void finishFirstLevel() {
    startServices();
    PlayerPrefManager::SetCash(0);
    PlayerPrefManager::SetDiamond(10);
    playLevel(1);
    completeLevel();
    frame();
  }
};

TEST_F(RewardBarSceneTest, TheOpenedPanelShowsTheLayoutsRewardAndTheDiamondClaimPaysAndMovesOn) {
  finishFirstLevel();
  EXPECT_EQ(label("RewardCash"), "100");
  EXPECT_EQ(label("RewardDiamond"), "2");
  EXPECT_EQ(label("RewardGift"), "0");
  EXPECT_TRUE(press("ByDiamondButton"));
  EXPECT_EQ(PlayerPrefManager::GetCash(), 100);
  EXPECT_EQ(PlayerPrefManager::GetDiamond(), 10 + 2 - 10);
  EXPECT_TRUE(shown("Cash_Animation"));
  advance(2.1f);
  EXPECT_EQ(world.activeScene(), 1) << "back to the main menu";
}

TEST_F(RewardBarSceneTest, TheAdClaimPaysNothingUntilAnAdHasBeenWatched) {
  finishFirstLevel();
  EXPECT_TRUE(press("ByAdButton"));
  advance(0.5f);
  EXPECT_EQ(PlayerPrefManager::GetCash(), 0) << "the ad manager has no network, so no ad is shown";
  EXPECT_FALSE(shown("Cash_Animation"));
}

}  // namespace
