#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "hubs/player_pref_manager.h"
#include "platform/ads/simulated_ad_network.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/ui/ui_walk.h"
#include "scenes/prefabs/physics_gameplay_fixture.h"
#include "track/rewarded_bar.h"

namespace {

// The reward bar as the gameplay scene builds it on its level-complete panel.
class RewardBarSceneTest : public PhysicsGameplayTest {
 protected:
  void finishFirstLevel() {
    startServices();
    PlayerPrefManager::setCash(0);
    PlayerPrefManager::setDiamond(10);
    playLevel(1);
    completeLevel();
    frame();
  }

  struct DrawnZone {
    int multiple;
    engine::Rect rect;
    bool lit;  // drawn highlighted: every channel of its colour lifted towards white
  };

  // What the renderer walks of the bar: the needle's drawn rectangle and the zones.
  engine::Rect drawnNeedle(std::vector<DrawnZone>* zones = nullptr) {
    std::vector<const engine::Canvas*> canvases;
    engine::findCanvases(world, canvases);
    engine::Rect needle{};
    engine::walkUi(canvases, engine::Canvas::kReferenceResolution, [&](const engine::UiVisit& visit) {
      if (visit.object.name() == "Needle") needle = visit.rect;
      const engine::Image* image = visit.object.getComponent<engine::Image>();
      for (int m : {2, 4, 8})
        if (zones && image && visit.object.compareTag(std::to_string(m) + "X")) {
          const float least = std::min({image->color.r, image->color.g, image->color.b});
          zones->push_back({m, visit.rect, least > 0.5f});
        }
    });
    return needle;
  }
};

// At each moment of the swing the claim pays the zone the needle is drawn over,
// and that zone, alone, is drawn highlighted.
TEST_F(RewardBarSceneTest, TheNeedleIsDrawnWhereItSwingsAndAClaimPaysTheZoneItIsDrawnOver) {
  startServices();
  for (float wait : {0.05f, 0.3f, 0.45f, 0.6f, 0.8f, 1.0f, 1.5f, 2.1f}) {
    SCOPED_TRACE(wait);
    PlayerPrefManager::setCash(0);
    PlayerPrefManager::setDiamond(10);
    playLevel(1);
    completeLevel();
    frame();
    const float before = drawnNeedle().center().x;
    advance(wait);
    std::vector<DrawnZone> zones;
    const float x = drawnNeedle(&zones).center().x;
    EXPECT_NE(x, before) << "the needle moves on screen";
    const auto under = std::find_if(zones.begin(), zones.end(), [&](const DrawnZone& zone) {
      return zone.rect.min.x <= x && x <= zone.rect.max.x;
    });
    ASSERT_NE(under, zones.end());
    EXPECT_EQ(std::count_if(zones.begin(), zones.end(), [](const DrawnZone& zone) { return zone.lit; }), 1);
    EXPECT_TRUE(press("ByDiamondButton"));
    zones.clear();
    drawnNeedle(&zones);
    EXPECT_EQ(PlayerPrefManager::getCash(), 100 * under->multiple);
    EXPECT_TRUE(zones[static_cast<std::size_t>(under - zones.begin())].lit);
    advance(2.1f);
  }
}

TEST_F(RewardBarSceneTest, TheDiamondClaimLooksDisabledUnderTenDiamonds) {
  startServices();
  for (int diamonds : {9, 10}) {
    SCOPED_TRACE(diamonds);
    PlayerPrefManager::setDiamond(diamonds);
    playLevel(1);
    completeLevel();
    frame();
    engine::UiDrawList list;
    list.gather(world, engine::Canvas::kReferenceResolution);
    const engine::UiDraw* claim = list.find(*world.find("ByDiamondButton"));
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->disabled, diamonds < 10);
    EXPECT_FALSE(list.find(*world.find("ByAdButton"))->disabled);
    EXPECT_EQ(press("ByDiamondButton"), diamonds >= 10);
    advance(2.1f);
  }
}

TEST_F(RewardBarSceneTest, TheOpenedPanelShowsTheLayoutsRewardAndTheDiamondClaimPaysAndMovesOn) {
  finishFirstLevel();
  EXPECT_EQ(label("RewardCash"), "100");
  EXPECT_EQ(label("RewardDiamond"), "2");
  EXPECT_EQ(label("RewardGift"), "0");
  EXPECT_TRUE(press("ByDiamondButton"));  // the needle starts in 2X
  EXPECT_EQ(PlayerPrefManager::getCash(), 200);
  EXPECT_EQ(PlayerPrefManager::getDiamond(), 10 + 4 - 10);
  EXPECT_TRUE(shown("Cash_Animation"));
  advance(1.6f);
  EXPECT_EQ(PlayerPrefManager::getCash(), 200) << "the coins flying to the counter pay nothing more";
  advance(0.5f);
  EXPECT_EQ(world.activeScene(), 1) << "back to the main menu";
}

// The shown amounts roll up as the panel opens, and on to what the claim paid
// once it has: each ends exactly on the paid amount, and counting pays nothing.
TEST_F(RewardBarSceneTest, TheShownRewardsCountUpToThePaidAmountsAndTheClaimPaysOnce) {
  finishFirstLevel();  // the layout pays 100 cash and 2 diamonds
  advance(0.2f);
  const int early = std::stoi(label("ShownCash"));
  EXPECT_GT(early, 0);
  EXPECT_LT(early, 100) << "still counting";
  EXPECT_TRUE(press("ByDiamondButton"));  // the needle is still in 2X
  EXPECT_EQ(PlayerPrefManager::getCash(), 200);
  advance(0.5f);
  const int later = std::stoi(label("ShownCash"));
  EXPECT_GT(later, early);
  EXPECT_LT(later, 200);
  advance(0.5f);
  EXPECT_EQ(label("ShownCash"), "200");
  EXPECT_EQ(label("ShownDiamond"), "4");
  EXPECT_EQ(label("ShownGift"), "0");
  EXPECT_EQ(label("RewardCash"), "100") << "the bar's own amount, which the claim reads, is untouched";
  EXPECT_EQ(PlayerPrefManager::getCash(), 200) << "paid once";
  EXPECT_EQ(PlayerPrefManager::getDiamond(), 10 + 4 - 10);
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
  EXPECT_EQ(PlayerPrefManager::getCash(), 800);
}

TEST_F(RewardBarSceneTest, TheAdClaimPaysNothingUntilAnAdHasBeenWatched) {
  finishFirstLevel();
  EXPECT_TRUE(press("ByAdButton"));
  advance(0.5f);
  EXPECT_EQ(PlayerPrefManager::getCash(), 0) << "the ad manager has no network, so no ad is shown";
  EXPECT_FALSE(shown("Cash_Animation"));
}

// With no ad and too few diamonds, NO THANKS is the way on: it shows 2 s after
// the panel opens, pays the base reward once and leaves the level.
TEST_F(RewardBarSceneTest, NoThanksShowsAfterTwoSecondsAndPaysTheBaseRewardOnce) {
  finishFirstLevel();
  PlayerPrefManager::setDiamond(3);
  EXPECT_FALSE(shown("NoThanksButton"));
  press("ByDiamondButton");
  advance(1.5f);
  EXPECT_FALSE(shown("NoThanksButton")) << "not before 2 s";
  advance(0.6f);
  ASSERT_TRUE(shown("NoThanksButton"));
  EXPECT_TRUE(press("NoThanksButton"));
  press("NoThanksButton");
  EXPECT_EQ(PlayerPrefManager::getCash(), 100) << "paid once";
  EXPECT_EQ(PlayerPrefManager::getDiamond(), 3 + 2);
  EXPECT_TRUE(shown("Cash_Animation"));
  advance(2.1f);
  EXPECT_EQ(world.activeScene(), 1) << "back to the main menu";
}

// NO THANKS pays the base reward once, and the panel shows that: wherever the
// needle stood, the extras fall to +0, the shown amounts end on the base and no
// zone stays lit.
TEST_F(RewardBarSceneTest, NoThanksOverEightXShowsTheBaseRewardItPays) {
  finishFirstLevel();
  advance(3.0f);  // NO THANKS is up and the needle is back over 8X, in the middle of the bar
  std::vector<DrawnZone> zones;
  drawnNeedle(&zones);
  ASSERT_EQ(label("ExtraCash"), "+700");
  ASSERT_TRUE(std::any_of(zones.begin(), zones.end(), [](const DrawnZone& z) { return z.multiple == 8 && z.lit; }));
  PlayerPrefManager::setDiamond(3);
  ASSERT_TRUE(press("NoThanksButton"));
  advance(1.0f);
  EXPECT_EQ(PlayerPrefManager::getCash(), 100);
  engine::UiDrawList list;
  list.gather(world, engine::Canvas::kReferenceResolution);
  const auto drawnText = [&](const char* name) {
    const engine::UiDraw* drawn = list.find(*world.find(name));
    return drawn && drawn->text ? drawn->text->text : std::string("(not drawn)");
  };
  EXPECT_EQ(drawnText("ShownCash"), "100");
  EXPECT_EQ(drawnText("ShownDiamond"), "2");
  EXPECT_EQ(drawnText("ExtraCash"), "+0");
  EXPECT_EQ(drawnText("ExtraDiamond"), "+0");
  zones.clear();
  drawnNeedle(&zones);
  EXPECT_TRUE(std::none_of(zones.begin(), zones.end(), [](const DrawnZone& z) { return z.lit; }));
}

// The bar with an ad network that fills, as the programs run it.
class RewardBarAdTest : public RewardBarSceneTest {
 protected:
  RewardBarAdTest() {
    world.addSystem(network);
    world.provide<engine::AdNetwork>(network);
  }
  ~RewardBarAdTest() override { world.destroyAll(); }  // while the network still exists

  bool drawnDisabled(const char* name) {
    engine::UiDrawList list;
    list.gather(world, engine::Canvas::kReferenceResolution);
    const engine::UiDraw* drawn = list.find(*world.find(name));
    return drawn && drawn->disabled;
  }

  std::string drawnLabel(const char* button) {
    engine::UiDrawList list;
    list.gather(world, engine::Canvas::kReferenceResolution);
    const engine::GameObject* label = world.find(button)->findChild("Label");
    const engine::UiDraw* drawn = label ? list.find(*label) : nullptr;
    return drawn && drawn->text ? drawn->text->text : std::string();
  }

  engine::SimulatedAdNetwork network;
};

enum class Claim { Diamonds, Ad };
void PrintTo(Claim claim, std::ostream* out) { *out << (claim == Claim::Ad ? "by ad" : "by diamonds"); }

class RewardBarClaimTest : public RewardBarAdTest, public ::testing::WithParamInterface<Claim> {};

// Once a claim has paid, the needle stands where it stopped and CLAIM (AD) is no
// longer offered: it is drawn greyed and a press does nothing.
TEST_P(RewardBarClaimTest, AfterAClaimTheNeedleStandsAndTheAdClaimIsNoLongerOffered) {
  finishFirstLevel();
  advance(0.7f);  // the rewarded ad has loaded
  EXPECT_FALSE(drawnDisabled("ByAdButton"));
  ASSERT_TRUE(press(GetParam() == Claim::Ad ? "ByAdButton" : "ByDiamondButton"));
  advance(1.3f);  // the ad has played and paid
  ASSERT_TRUE(shown("Cash_Animation")) << "the claim paid and moved on";
  const int paid = PlayerPrefManager::getCash();
  const float stopped = drawnNeedle().center().x;
  advance(0.4f);
  EXPECT_EQ(drawnNeedle().center().x, stopped);
  EXPECT_TRUE(drawnDisabled("ByAdButton"));
  EXPECT_FALSE(press("ByAdButton"));
  advance(1.3f);
  EXPECT_EQ(PlayerPrefManager::getCash(), paid);
}

INSTANTIATE_TEST_SUITE_P(Ways, RewardBarClaimTest, ::testing::Values(Claim::Diamonds, Claim::Ad),
                         [](const auto& test) { return test.param == Claim::Ad ? "ByAd" : "ByDiamonds"; });

// The needle waits at the CLAIM (AD) press while the ad plays; an ad closed before
// it paid lets it swing on from there, the way it was going.
TEST_F(RewardBarAdTest, AnAdClosedUnpaidLetsTheNeedleSwingOnFromWhereItStood) {
  finishFirstLevel();
  advance(0.9f);  // loaded; the needle is past the middle, on its way right
  const float before = drawnNeedle().center().x;
  frame();
  const float pressedAt = drawnNeedle().center().x;
  ASSERT_GT(pressedAt, before) << "going right";
  network.setViewer(engine::AdViewer::ClosesEarly);
  ASSERT_TRUE(press("ByAdButton"));
  frame();
  EXPECT_EQ(drawnNeedle().center().x, pressedAt) << "held while the ad plays";
  for (int f = 0; f < 120 && network.showing(); ++f) frame();
  ASSERT_FALSE(network.showing());
  EXPECT_EQ(PlayerPrefManager::getCash(), 0);
  frame();
  frame();
  const float resumed = drawnNeedle().center().x;
  EXPECT_GT(resumed, pressedAt) << "on from where it stood, the same way";
  EXPECT_LT(resumed, pressedAt + 60.0f) << "not from the left end, nor jumped ahead";
}

// With no ad to show, CLAIM (AD) says so for a while, pays nothing and the needle
// swings on; the label comes back for the next try.
TEST_F(RewardBarAdTest, AnAdClaimWithNoAdToShowSaysSoAndTheNeedleSwingsOn) {
  network.setFill(engine::AdKind::Rewarded, engine::AdFill::Fail);
  finishFirstLevel();
  advance(0.7f);
  ASSERT_TRUE(press("ByAdButton"));
  EXPECT_EQ(drawnLabel("ByAdButton"), RewardedBar::kNoAdNotice);
  EXPECT_FALSE(network.showing());
  const float pressedAt = drawnNeedle().center().x;
  advance(0.2f);
  EXPECT_NE(drawnNeedle().center().x, pressedAt) << "the needle swings on";
  advance(RewardedBar::kNoAdSeconds);
  EXPECT_EQ(drawnLabel("ByAdButton"), "CLAIM (AD)");
  EXPECT_FALSE(drawnDisabled("ByAdButton")) << "a later press may find an ad";
  EXPECT_EQ(PlayerPrefManager::getCash(), 0);
}

}  // namespace
