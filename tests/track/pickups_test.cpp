/*
 * Checks the cash and diamond pickups and the flying cash icon. A pickup pays into the stored
 * values at the moment of touch, refreshes the counter on the screen, and then shrinks and flies
 * off before it is switched off. The fixture therefore supplies a UiManager with both counter
 * texts before a pickup is made. The icon test needs no rig and follows one animation along its
 * timeline.
 */
#include <gtest/gtest.h>

#include "flow/ui_manager.h"
#include "hubs/player_pref_manager.h"
#include "platform/ui/text.h"
#include "track/add_cash.h"
#include "track/add_diamond.h"
#include "track/cash_animation.h"
#include "track/track_test.h"

namespace {

class PickupsTest : public TrackTest {
 protected:
  PickupsTest() {
    build([&] {
      screens = &world.create("Screens").addComponent<UiManager>();
      screens->cashText = &world.create("Cash").addComponent<engine::Text>();
      screens->diamondText = &world.create("Diamond").addComponent<engine::Text>();
    });
    frame();
  }

  template <class Pickup>
  engine::GameObject& pickup(engine::Vec3 at = {0, 0, 10}) {
    engine::GameObject* made = nullptr;
    build([&] {
      made = &triggerBox("Pickup", at, {1, 1, 1});
      made->addComponent<Pickup>();
    });
    frame();
    return *made;
  }

  UiManager* screens = nullptr;
};

TEST_F(PickupsTest, ThePickupsAddTheirValueSaveAndRefreshTheCounter) {
  PlayerPrefManager::setCash(100);
  PlayerPrefManager::setDiamond(10);
  engine::GameObject& cash = pickup<AddCash>({0, 0, 10});
  engine::GameObject& diamond = pickup<AddDiamond>({0, 0, 20});
  runPlayerThrough(cash);
  runPlayerThrough(diamond);
  EXPECT_EQ(PlayerPrefManager::getCash(), 150);
  EXPECT_EQ(screens->cashText->text, "150");
  EXPECT_EQ(PlayerPrefManager::getDiamond(), 11);
  EXPECT_EQ(screens->diamondText->text, "11");
  // Cash and diamond share one sound, so two pickups make two plays.
  EXPECT_EQ(plays(&SoundManager::cashPick), 2);
  EXPECT_NE(world.find("CashParticle"), nullptr);
  EXPECT_NE(world.find("GiftParticle"), nullptr);
  EXPECT_FALSE(cash.activeSelf());
  EXPECT_FALSE(diamond.activeSelf());
}

TEST_F(PickupsTest, TheValueCountsAtTouchBeforeTheShrinkEndsAndOnlyOnce) {
  PlayerPrefManager::setCash(0);
  engine::GameObject& cash = pickup<AddCash>();
  // The rig is set down on the pickup for a single frame, which is enough to pay while the
  // shrinking has barely begun.
  placePlayer(cash.position());
  frame();
  EXPECT_EQ(PlayerPrefManager::getCash(), 50);
  EXPECT_TRUE(cash.activeSelf()) << "still shrinking";
  advance(0.1f);
  EXPECT_GT(cash.position().y, 1.0f) << "it flies up towards its counter";
  // Leaving and coming back makes a second, separate contact while the pickup is still active; the
  // stored 50 must not become 100.
  placePlayer({0, 0, -100});
  frame();
  placePlayer(cash.position());
  frame();
  EXPECT_EQ(PlayerPrefManager::getCash(), 50);
  advance(0.25f);
  EXPECT_FALSE(cash.activeSelf());
}

TEST_F(PickupsTest, BulletsLeavePickupsAlone) {
  engine::GameObject& cash = pickup<AddCash>();
  EXPECT_FALSE(shoot(cash));
  EXPECT_TRUE(cash.activeSelf());
}

TEST_F(PickupsTest, TheFlyingCashGrowsWaitsFliesAndSnapsBack) {
  CashAnimation* effect = nullptr;
  build([&] {
    engine::GameObject& target = world.create("CashCounter");
    target.setPosition({5, 8, 0});
    engine::GameObject& icon = world.create("CashIcon");
    icon.setPosition({1, 2, 0});
    icon.setLocalScale(engine::Vec3(0.2f));
    effect = &icon.addComponent<CashAnimation>();
    effect->targetPosition = &target;
    effect->durationForScale = 0.3f;
    effect->duration = 1.0f;
  });
  engine::GameObject& icon = effect->gameObject();
  // Growing ends at 0.3 s, the wait at 0.8 s and the flight at 1.8 s. The checks fall at 0.32,
  // 0.77, 1.27 and 1.87 s, so changing a duration means moving these steps as well.
  advance(0.32f);
  EXPECT_FLOAT_EQ(icon.localScale().x, 1.0f);
  advance(0.45f);
  EXPECT_EQ(icon.position(), engine::Vec3(1, 2, 0)) << "waits 0.5 s before the flight";
  advance(0.5f);
  EXPECT_GT(icon.position().x, 1.5f);
  advance(0.6f);
  EXPECT_EQ(icon.position(), engine::Vec3(1, 2, 0));
  EXPECT_FLOAT_EQ(icon.localScale().x, 0.2f);
}

}  // namespace
