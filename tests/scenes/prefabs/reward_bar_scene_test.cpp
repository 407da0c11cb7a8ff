#include <gtest/gtest.h>

#include "flow/player_pref_manager.h"
#include "scenes/prefabs/physics_gameplay_fixture.h"

namespace {

// The reward bar as the gameplay scene builds it on its level-complete panel.
class RewardBarSceneTest : public PhysicsGameplayTest {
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
  EXPECT_TRUE(press("ByDiamondButton"));  // the needle starts in 2X
  EXPECT_EQ(PlayerPrefManager::GetCash(), 200);
  EXPECT_EQ(PlayerPrefManager::GetDiamond(), 10 + 4 - 10);
  EXPECT_TRUE(shown("Cash_Animation"));
  advance(2.1f);
  EXPECT_EQ(world.activeScene(), 1) << "back to the main menu";
}

// The needle sweeps the bar from its left end, easing in and out over 1.2 s:
// it starts in 2X and stands over the 8X zone in the middle 0.6 s later.
TEST_F(RewardBarSceneTest, TheSwingingNeedleCrossesTheZonesAndTheClaimPaysTheZoneItLastEntered) {
  finishFirstLevel();
  advance(0.1f);
  EXPECT_EQ(label("ExtraCash"), "+100");
  advance(0.5f);
  EXPECT_EQ(label("ExtraCash"), "+700");
  EXPECT_EQ(label("ExtraDiamond"), "+14");
  EXPECT_TRUE(press("ByDiamondButton"));
  EXPECT_EQ(PlayerPrefManager::GetCash(), 800);
}

TEST_F(RewardBarSceneTest, TheAdClaimPaysNothingUntilAnAdHasBeenWatched) {
  finishFirstLevel();
  EXPECT_TRUE(press("ByAdButton"));
  advance(0.5f);
  EXPECT_EQ(PlayerPrefManager::GetCash(), 0) << "the ad manager has no network, so no ad is shown";
  EXPECT_FALSE(shown("Cash_Animation"));
}

}  // namespace
