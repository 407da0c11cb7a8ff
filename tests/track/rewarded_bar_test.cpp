#include <gtest/gtest.h>

#include "flow/level.h"
#include "flow/player_pref_manager.h"
#include "flow/ui_manager.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/text.h"
#include "services/mediation_manager.h"
#include "track/rewarded_bar.h"
#include "track/track_test.h"

namespace {

// The bar runs along x: 2X over [-4, -2], 4X over [-1, 1], 8X over [2, 4], and
// plain bar in between. The needle starts at -5 and swings to +5 and back in
// 1 s each way, so it is in 2X at 0.15-0.35 s, in 4X at 0.4-0.6 s, in 8X at 0.7-0.9 s.
class RewardedBarTest : public TrackTest {
 protected:
  RewardedBarTest() {
    build([&] {
      engine::GameObject& layout = world.create("Layout");
      Level& level = layout.addComponent<Level>();
      level.Current_Level_CashReward = 100;
      level.Current_Level_DiamondReward = 2;
      level.Current_Level_GiftReward = 1;
      registry->level = &level;
      screens = &world.create("Screens").addComponent<UiManager>();
      screens->Cash_txt = &world.create("Cash").addComponent<engine::Text>();
      screens->Diamond_txt = &world.create("Diamond").addComponent<engine::Text>();
      screens->Cash_Animation = &world.create("CashAnimation");
      screens->Cash_Animation->setActive(false);
      zone("2X", -3);
      zone("4X", 0);
      zone("8X", 3);
      zone("Untagged", -1.5f);
    });
    frame();
  }

  void zone(const char* tag, float x) {
    engine::GameObject& z = world.create(tag);
    z.setTag(tag);
    z.setPosition({x, 0, 0});
    auto& box = z.addComponent<engine::BoxCollider2D>();
    box.isTrigger = true;
    box.size = {2, 1};
    if (z.compareTag("Untagged")) box.size = {1, 1};
    world.create("Mark", &z);
  }

  // The bar on the level-complete panel, which opens now.
  RewardedBar& openBar() {
    build([&] {
      engine::GameObject& needle = world.create("Needle");
      needle.setPosition({-5, 0, 0});
      needle.addComponent<engine::BoxCollider2D>().size = {0.2f, 1};
      auto& body = needle.addComponent<engine::Rigidbody>();
      body.isKinematic = true;
      body.useGravity = false;
      auto& swing = needle.addComponent<engine::TweenAnimation>();
      swing.property = engine::TweenProperty::Position;
      swing.endValue = {5, 0, 0};
      swing.ease = engine::Ease::Linear;
      swing.loops = engine::kEndless;
      swing.loopType = engine::LoopType::Yoyo;
      swing.playOnStart = false;
      bar = &needle.addComponent<RewardedBar>();
      bar->Gift_txt = &world.create("Gift").addComponent<engine::Text>();
      bar->Cash_txt = &world.create("Cash").addComponent<engine::Text>();
      bar->Diamond_txt = &world.create("Diamond").addComponent<engine::Text>();
      for (engine::Ref<engine::Text>* extra : {&bar->Gift_txt_m, &bar->Cash_txt_m, &bar->Diamond_txt_m}) {
        *extra = &world.create("Extra").addComponent<engine::Text>();
        (*extra)->text = "+?";
      }
    });
    frame();
    return *bar;
  }

  void swingFor(float seconds) { advance(seconds); }
  bool swinging() const { return bar->gameObject().getComponent<engine::TweenAnimation>()->isPlaying(); }
  std::string extras() const {
    return bar->Cash_txt_m->text + " " + bar->Diamond_txt_m->text + " " + bar->Gift_txt_m->text;
  }
  bool movedOn() const { return screens->Cash_Animation->activeSelf(); }

  UiManager* screens = nullptr;
  RewardedBar* bar = nullptr;
};

TEST_F(RewardedBarTest, TheBarShowsTheBaseRewardAndSwingsItsNeedle) {
  RewardedBar& b = openBar();
  EXPECT_EQ(b.Cash_txt->text, "100");
  EXPECT_EQ(b.Diamond_txt->text, "2");
  EXPECT_EQ(b.Gift_txt->text, "1");
  EXPECT_TRUE(swinging());
  EXPECT_EQ(b.multiple, 1);
}

TEST_F(RewardedBarTest, InFourXTheExtrasReadThreeTimesTheBaseAndTheClaimPaysFourTimes) {
  PlayerPrefManager::SetCash(0);
  PlayerPrefManager::SetDiamond(10);
  PlayerPrefManager::SetGift(0);
  openBar();
  swingFor(0.5f);
  EXPECT_EQ(bar->multiple, 4);
  EXPECT_EQ(extras(), "+300 +6 +3");
  bar->ByDiamond();
  EXPECT_EQ(PlayerPrefManager::GetCash(), 400);
  EXPECT_EQ(PlayerPrefManager::GetDiamond(), 10 + 8 - 10);
  EXPECT_EQ(PlayerPrefManager::GetGift(), 4);
  EXPECT_FALSE(swinging()) << "the needle stops where it is";
  EXPECT_TRUE(movedOn());
}

TEST_F(RewardedBarTest, AClaimBeforeAnyZonePaysTheBaseOnceAndLeavesTheExtrasAlone) {
  PlayerPrefManager::SetCash(0);
  openBar();
  bar->ByDiamond();
  EXPECT_EQ(PlayerPrefManager::GetCash(), 100);
  EXPECT_EQ(extras(), "+? +? +?");
}

TEST_F(RewardedBarTest, PayingWithDiamondsTakesThemAfterTheRewardAndTheLabelKeepsTheCountBefore) {
  PlayerPrefManager::SetDiamond(10);
  openBar();
  swingFor(0.25f);
  ASSERT_EQ(bar->multiple, 2);
  bar->ByDiamond();
  EXPECT_EQ(PlayerPrefManager::GetDiamond(), 4);
  EXPECT_EQ(screens->Diamond_txt->text, "14");
}

TEST_F(RewardedBarTest, NineDiamondsBuyNothing) {
  PlayerPrefManager::SetDiamond(9);
  PlayerPrefManager::SetCash(0);
  openBar();
  bar->ByDiamond();
  EXPECT_EQ(PlayerPrefManager::GetDiamond(), 9);
  EXPECT_EQ(PlayerPrefManager::GetCash(), 0);
  EXPECT_TRUE(swinging());
  EXPECT_FALSE(movedOn());
}

TEST_F(RewardedBarTest, OnlyTwoXTicksAndTheBarBetweenZonesKeepsTheLastMultiplier) {
  openBar();
  swingFor(0.2f);
  EXPECT_EQ(bar->multiple, 2);
  EXPECT_GT(world.find("2X")->child(0)->localScale().x, 1.0f) << "the zone entered pulses";
  swingFor(0.18f);
  EXPECT_EQ(bar->multiple, 2) << "past the zone, on the plain bar";
  swingFor(0.52f);
  EXPECT_EQ(bar->multiple, 8);
  EXPECT_EQ(plays(&SoundManger::Tik_sound), 1);
  for (const char* line : {"2X", "4X", "8X"}) EXPECT_EQ(log.countText(line), 1) << line;
}

TEST_F(RewardedBarTest, AnAdClaimWaitsForTheRewardAndDoesNothingWithoutAnAdManager) {
  PlayerPrefManager::SetCash(0);
  openBar();
  bar->ByAd();
  EXPECT_TRUE(swinging());

  MediationManager& ads = world.createTemplate("Ads").addComponent<MediationManager>();
  MediationManager::instance = &ads;
  bar->ByAd();
  EXPECT_EQ(PlayerPrefManager::GetCash(), 0) << "nothing before the reward";
  EXPECT_TRUE(swinging());
  ads.AllRewardedAds_Success();
  EXPECT_EQ(PlayerPrefManager::GetCash(), 100);
  EXPECT_TRUE(movedOn());
  MediationManager::instance.reset();
}

TEST_F(RewardedBarTest, OnceClaimedFurtherClaimsPayNothing) {
  PlayerPrefManager::SetCash(0);
  PlayerPrefManager::SetDiamond(30);
  openBar();
  bar->ByDiamond();
  bar->ByDiamond();
  EXPECT_EQ(PlayerPrefManager::GetCash(), 100);
  EXPECT_EQ(PlayerPrefManager::GetDiamond(), 30 + 2 - 10);
}

}  // namespace
