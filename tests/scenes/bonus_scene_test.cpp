#include <gtest/gtest.h>

#include <string>

#include "hubs/player_pref_manager.h"
#include "platform/ui/ui_draw_list.h"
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

// What the HUD draws for a counter, read from the frame's UI as the player sees it.
std::string drawnCounter(const engine::World& world, const char* name) {
  engine::UiDrawList list;
  list.gather(world, engine::Canvas::kReferenceResolution);
  const engine::GameObject* object = world.find("BonusCanvas")->findChild(std::string("BonusUi/") + name);
  const engine::UiDraw* drawn = object ? list.find(*object) : nullptr;
  return drawn && drawn->text ? drawn->text->text : "not drawn";
}

// However the bonus level is entered, each pickup shows on its counter in the
// frame that pays it: the diamonds' counter as well as the cash's.
TEST_F(BonusSceneTest, TheHudDrawsEachPickupInTheFrameThatPaysIt) {
  struct Entry {
    const char* way;
    bool fromTheOffer;  // after a level, through the bonus offer's PLAY
  };
  for (const Entry entry : {Entry{"loaded directly", false}, Entry{"from the bonus offer", true}}) {
    SCOPED_TRACE(entry.way);
    PlayerPrefManager::setCash(100);
    PlayerPrefManager::setDiamond(10);
    if (entry.fromTheOffer) {
      playLevel(4);
      completeLevel();
      screens().next();
      advance(2.1f);
      ASSERT_TRUE(press("PlayBonusButton"));
      frame();  // the scene loads; its objects start in the next frame
    } else {
      world.loadSceneNow(3);
    }
    frame();
    ASSERT_EQ(world.activeScene(), 3);
    ASSERT_TRUE(press("BonusStartButton"));
    int cashRises = 0, diamondRises = 0;
    for (int f = 0; f < 60 * 60 && !shown("BonusTotal"); ++f) {
      const int cash = PlayerPrefManager::getCash(), diamonds = PlayerPrefManager::getDiamond();
      frame();
      cashRises += PlayerPrefManager::getCash() > cash;
      diamondRises += PlayerPrefManager::getDiamond() > diamonds;
      ASSERT_EQ(drawnCounter(world, "CashBar/Cash_txt"), std::to_string(PlayerPrefManager::getCash())) << f;
      ASSERT_EQ(drawnCounter(world, "DiamondBar/Diamond_txt"), std::to_string(PlayerPrefManager::getDiamond())) << f;
    }
    EXPECT_GT(cashRises, 0);
    EXPECT_GT(diamondRises, 0) << "the run down the middle takes diamonds";
  }
}

}  // namespace
