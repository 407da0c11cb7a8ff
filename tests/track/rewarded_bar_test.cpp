/*
 * Plays the reward bar of the level-complete panel: a needle swings over tagged zones, the zone it
 * enters sets the multiplier, and a claim by diamonds or by ad pays the level's reward times that
 * multiplier. The fixture supplies the level rewards, the screens and the zones; openBar then adds
 * the needle with its labels and lets it start. Tests choose a multiplier by how long they let the
 * needle swing before claiming. They read the outcome from the stored counts, the labels, the
 * tween's state and the cash animation object.
 */
#include <gtest/gtest.h>

#include "flow/ui_manager.h"
#include "hubs/level.h"
#include "hubs/player_pref_manager.h"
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
      level.currentLevelCashReward = 100;
      level.currentLevelDiamondReward = 2;
      level.currentLevelGiftReward = 1;
      registry->level = &level;
      screens = &world.create("Screens").addComponent<UiManager>();
      screens->cashText = &world.create("Cash").addComponent<engine::Text>();
      screens->diamondText = &world.create("Diamond").addComponent<engine::Text>();
      screens->cashAnimation = &world.create("CashAnimation");
      // Starts inactive because movedOn() takes its activation as the sign that a claim went
      // through.
      screens->cashAnimation->setActive(false);
      zone("2X", -3);
      zone("4X", 0);
      zone("8X", 3);
      zone("Untagged", -1.5f);
    });
    frame();
  }

  // Puts a trigger box 2 units wide, centred on x, under the given tag. The child is what the
  // pulse test looks at through child(0).
  void zone(const char* tag, float x) {
    engine::GameObject& z = world.create(tag);
    z.setTag(tag);
    z.setPosition({x, 0, 0});
    auto& box = z.addComponent<engine::BoxCollider2D>();
    box.isTrigger = true;
    box.size = {2, 1};
    // The plain piece is 1 unit wide: centred on -1.5 it fills the gap from -2 to -1 between 2X
    // and 4X without overlapping either.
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
      // Kinematic and without gravity, so the tween alone decides where the needle is.
      body.isKinematic = true;
      body.useGravity = false;
      auto& swing = needle.addComponent<engine::TweenAnimation>();
      swing.property = engine::TweenProperty::Position;
      swing.endValue = {5, 0, 0};
      swing.ease = engine::Ease::Linear;
      swing.loops = engine::kEndless;
      swing.loopType = engine::LoopType::Yoyo;
      // The tween does not start by itself, so a swinging needle shows that the bar started it.
      swing.playOnStart = false;
      bar = &needle.addComponent<RewardedBar>();
      bar->giftText = &world.create("Gift").addComponent<engine::Text>();
      bar->cashText = &world.create("Cash").addComponent<engine::Text>();
      bar->diamondText = &world.create("Diamond").addComponent<engine::Text>();
      // The extras begin with a placeholder, which lets a test tell labels the bar has written
      // from labels it left alone.
      for (engine::Ref<engine::Text>* extra :
           {&bar->multipliedGiftText, &bar->multipliedCashText, &bar->multipliedDiamondText}) {
        *extra = &world.create("Extra").addComponent<engine::Text>();
        (*extra)->text = "+?";
      }
    });
    frame();
    return *bar;
  }

  void swingFor(float seconds) { advance(seconds); }
  bool swinging() const { return bar->gameObject().getComponent<engine::TweenAnimation>()->isPlaying(); }
  // Joins the extras in the order cash, diamonds, gifts.
  std::string extras() const {
    return bar->multipliedCashText->text + " " + bar->multipliedDiamondText->text + " " + bar->multipliedGiftText->text;
  }
  bool movedOn() const { return screens->cashAnimation->activeSelf(); }

  UiManager* screens = nullptr;
  RewardedBar* bar = nullptr;
};

TEST_F(RewardedBarTest, TheBarShowsTheBaseRewardAndSwingsItsNeedle) {
  RewardedBar& b = openBar();
  EXPECT_EQ(b.cashText->text, "100");
  EXPECT_EQ(b.diamondText->text, "2");
  EXPECT_EQ(b.giftText->text, "1");
  EXPECT_TRUE(swinging());
  EXPECT_EQ(b.multiple, 1);
}

TEST_F(RewardedBarTest, InFourXTheExtrasReadThreeTimesTheBaseAndTheClaimPaysFourTimes) {
  PlayerPrefManager::setCash(0);
  PlayerPrefManager::setDiamond(10);
  PlayerPrefManager::setGift(0);
  openBar();
  swingFor(0.5f);
  EXPECT_EQ(bar->multiple, 4);
  // The extras stand for what comes on top of the base: 100, 2 and 1 times 4 - 1 give 300, 6 and
  // 3, while the claim below pays the full 400, 8 and 4.
  EXPECT_EQ(extras(), "+300 +6 +3");
  bar->byDiamond();
  EXPECT_EQ(PlayerPrefManager::getCash(), 400);
  // 10 held, plus 2 * 4 as reward, less the price of 10.
  EXPECT_EQ(PlayerPrefManager::getDiamond(), 10 + 8 - 10);
  EXPECT_EQ(PlayerPrefManager::getGift(), 4);
  EXPECT_FALSE(swinging()) << "the needle stops where it is";
  EXPECT_TRUE(movedOn());
}

TEST_F(RewardedBarTest, AClaimBeforeAnyZonePaysTheBaseOnceAndLeavesTheExtrasAlone) {
  PlayerPrefManager::setCash(0);
  openBar();
  bar->byDiamond();
  EXPECT_EQ(PlayerPrefManager::getCash(), 100);
  EXPECT_EQ(extras(), "+? +? +?");
}

TEST_F(RewardedBarTest, PayingWithDiamondsTakesThemAfterTheRewardAndTheLabelKeepsTheCountBefore) {
  PlayerPrefManager::setDiamond(10);
  openBar();
  swingFor(0.25f);
  ASSERT_EQ(bar->multiple, 2);
  bar->byDiamond();
  // The reward of 2 * 2 lifts 10 to 14 before the price of 10 is taken, leaving 4; the label was
  // written in between and stays at 14.
  EXPECT_EQ(PlayerPrefManager::getDiamond(), 4);
  EXPECT_EQ(screens->diamondText->text, "14");
}

TEST_F(RewardedBarTest, NineDiamondsBuyNothing) {
  // One below the price. The base reward of 2 would lift 9 to 11, so this also shows that the
  // price is checked against the count held before the reward.
  PlayerPrefManager::setDiamond(9);
  PlayerPrefManager::setCash(0);
  openBar();
  bar->byDiamond();
  EXPECT_EQ(PlayerPrefManager::getDiamond(), 9);
  EXPECT_EQ(PlayerPrefManager::getCash(), 0);
  EXPECT_TRUE(swinging());
  EXPECT_FALSE(movedOn());
}

TEST_F(RewardedBarTest, OnlyTwoXTicksAndTheBarBetweenZonesKeepsTheLastMultiplier) {
  openBar();
  swingFor(0.2f);
  EXPECT_EQ(bar->multiple, 2);
  EXPECT_GT(world.find("2X")->child(0)->localScale().x, 1.0f) << "the zone entered pulses";
  // At about 0.38 s the needle is near x = -1.2, and its half width of 0.1 still leaves it short
  // of 4X, which begins at -1.
  swingFor(0.18f);
  EXPECT_EQ(bar->multiple, 2) << "past the zone, on the plain bar";
  swingFor(0.52f);
  EXPECT_EQ(bar->multiple, 8);
  // The needle has entered all three zones by now, yet there is one tick, from 2X; each zone still
  // logs its tag once.
  EXPECT_EQ(plays(&SoundManager::tickSound), 1);
  for (const char* line : {"2X", "4X", "8X"}) EXPECT_EQ(log.countText(line), 1) << line;
}

TEST_F(RewardedBarTest, AnAdClaimWaitsForTheRewardAndDoesNothingWithoutAnAdManager) {
  PlayerPrefManager::setCash(0);
  openBar();
  // No ad manager is set yet, so the claim must leave the needle swinging.
  bar->byAd();
  EXPECT_TRUE(swinging());

  MediationManager& ads = world.createTemplate("Ads").addComponent<MediationManager>();
  MediationManager::instance = &ads;
  bar->byAd();
  EXPECT_EQ(PlayerPrefManager::getCash(), 0) << "nothing before the reward";
  EXPECT_TRUE(swinging());
  // Stands in for the ad finishing: raising this event is what releases the payout.
  ads.allRewardedAdsSucceeded();
  EXPECT_EQ(PlayerPrefManager::getCash(), 100);
  EXPECT_TRUE(movedOn());
  // The instance is static and would outlast this test, so it is cleared for the tests that
  // follow.
  MediationManager::instance.reset();
}

TEST_F(RewardedBarTest, OnceClaimedFurtherClaimsPayNothing) {
  PlayerPrefManager::setCash(0);
  // Enough for two more claims after the first, so the second one fails because the bar is already
  // claimed and not for lack of diamonds.
  PlayerPrefManager::setDiamond(30);
  openBar();
  bar->byDiamond();
  bar->byDiamond();
  EXPECT_EQ(PlayerPrefManager::getCash(), 100);
  EXPECT_EQ(PlayerPrefManager::getDiamond(), 30 + 2 - 10);
}

}  // namespace
