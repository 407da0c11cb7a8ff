/*
 * Checks two kinds of gate by firing bullets at them, running the rig through them, and reading
 * labels, flags and stored values. A bonus gate collects hits first and pays out or grants its
 * mode when the rig passes. A gun gate adds its hits to a stored count, then flies to a drop point
 * where a gun may be bought. The fixtures create a gate inside build and run a frame before
 * returning it, because the tests read its labels straight away. Stored values and mechanic flags
 * are shared within a test, so loops over several gates reset them per case.
 */
#include <gtest/gtest.h>

#include "hubs/level.h"
#include "hubs/player_pref_manager.h"
#include "platform/ui/image.h"
#include "rig/gun_table.h"
#include "track/add_guns_gate.h"
#include "track/bonus_gate.h"
#include "track/track_test.h"

namespace {

class BonusGatesTest : public TrackTest {
 protected:
  // The multiplier is the step a bullet adds, not a factor: a cash gate at 100 with multiplier 10
  // shows 150 after five hits. The bar starts empty, which matters for the mode gates, whose hits
  // go to the bar instead of the count.
  BonusGate& bonus(BonusGateType type, int count, int multiplier, engine::Vec3 at = {0, 0, 10}) {
    BonusGate* made = nullptr;
    build([&] {
      engine::GameObject& root = triggerBox("BonusGate", at);
      made = &root.addComponent<BonusGate>();
      made->bonusType = type;
      made->totalCount = count;
      made->multiplier = multiplier;
      made->totalCountText = &label(root);
      made->powerUpTypeText = &label(root);
      made->fillImage = &world.create("Fill", &root).addComponent<engine::Image>();
      made->fillImage->setFillAmount(0.0f);
    });
    frame();
    return *made;
  }
};

TEST_F(BonusGatesTest, ACashGateCountsUpWhileBelowItsCapAndPaysTheCountIntoTheStore) {
  struct Case {
    int start, hits;
    const char* shown;
  };
  // The cap is tested before the step is added, so a count can end above it: 995 becomes 1005 on
  // the first hit and the other two add nothing, while 999 still takes its one step to 1009.
  const Case cases[] = {{100, 5, "150"}, {995, 3, "1005"}, {999, 1, "1009"}};
  float z = 0;
  for (const Case& c : cases) {
    // Starting from no cash makes the stored amount after the run equal to this gate's count
    // alone.
    PlayerPrefManager::setCash(0);
    BonusGate& g = bonus(BonusGateType::Cash, c.start, 10, {0, 0, z += 10});
    EXPECT_EQ(g.powerUpTypeText->text, "Cash");
    for (int i = 0; i < c.hits; ++i) EXPECT_TRUE(shoot(g.gameObject())) << "a capped gate still uses up bullets";
    EXPECT_EQ(g.totalCountText->text, c.shown);
    runPlayerThrough(g.gameObject());
    EXPECT_EQ(PlayerPrefManager::getCash(), std::stoi(c.shown));
    EXPECT_FALSE(g.gameObject().activeSelf());
  }
  // Writing to the store directly shows that getCash reads from there and not from a separate
  // copy.
  store.setInt("Cash", 5);
  EXPECT_EQ(PlayerPrefManager::getCash(), 5) << "the payout was saved: the store holds it";
}

TEST_F(BonusGatesTest, AGiftGateStopsAtFiveAndReadsAddGun) {
  BonusGate& g = bonus(BonusGateType::GiftBox, 1, 1);
  EXPECT_EQ(g.powerUpTypeText->text, "AddGun");
  // The first four bullets take the count from 1 to 5; the last two add nothing.
  shoot(g.gameObject(), 6);
  EXPECT_EQ(g.totalCountText->text, "5");
  runPlayerThrough(g.gameObject());
  EXPECT_EQ(PlayerPrefManager::getGift(), 5);
}

TEST_F(BonusGatesTest, AModeGateGrantsItsModeOnlyOnceItsBarIsFull) {
  struct Case {
    BonusGateType type;
    const char* name;
    int hits;
    bool granted;
  };
  // The two Penetration rows differ by one bullet: three hits leave the bar short, the fourth
  // fills it.
  const Case cases[] = {{BonusGateType::Penetration, "Penetration", 3, false},
                        {BonusGateType::Penetration, "Penetration", 4, true},
                        {BonusGateType::Split, "Split", 4, true},
                        {BonusGateType::Fire, "Fire", 4, true}};
  for (const Case& c : cases) {
    // A granted mode outlives its gate and its name stays in the log. Without this reset, the flag
    // left on by the granted Penetration row would satisfy the Fire row before a bullet was fired.
    mechanic->usePenetration = false;
    mechanic->useStraight = true;
    log.clear();
    BonusGate& g = bonus(c.type, 0, 10);
    EXPECT_EQ(g.powerUpTypeText->text, c.name);
    shoot(g.gameObject(), c.hits);
    EXPECT_EQ(g.totalCountText->text, "0") << "a mode gate's count is not touched";
    runPlayerThrough(g.gameObject());
    EXPECT_FALSE(g.gameObject().activeSelf());
    EXPECT_EQ(log.contains(c.name), c.granted) << c.name << " after " << c.hits;
    // Split shows by switching useStraight off, while Penetration and Fire both show by switching
    // usePenetration on.
    const bool modeOn = c.type == BonusGateType::Split ? !mechanic->useStraight : mechanic->usePenetration;
    EXPECT_EQ(modeOn, c.granted) << c.name << " after " << c.hits;
  }
}

TEST_F(BonusGatesTest, PiercingBulletsChargeTheGateAndFlyOn) {
  mechanic->usePenetration = true;
  BonusGate& g = bonus(BonusGateType::Cash, 0, 10);
  // False means the bullet was not used up, yet the count below still moves from 0 to 10.
  EXPECT_FALSE(shoot(g.gameObject()));
  EXPECT_EQ(g.totalCount, 10);
}

class AddGunsGateTest : public TrackTest {
 protected:
  AddGunsGateTest() {
    // This is static and would leak into other tests, so the destructor puts it back to 0.
    Level::AddGunOnBullet = 6;
    build([&] {
      table = &world.create("GunTable").addComponent<GunTable>();
      table->gunPosition = &world.create("Gun_Pos");
      for (int guns = 1; guns <= 4; ++guns) {
        engine::GameObject& display = world.create("GunDisplay", &table->gameObject());
        display.setActive(false);
        table->guns.push_back(&display);
        mechanic->guns.push_back(&world.create("GunSet"));
        mechanic->bulletShootPoints.push_back(&world.create("ShootPoints"));
      }
    });
    // About 30 units from a gate at z 10, so hop and flight take roughly 7 s and fit in the 10 s
    // of letItArrive. A drop point much farther away would need a longer wait there.
    registry->addGunPosition->setPosition({0, 1, 40});
  }
  ~AddGunsGateTest() override { Level::AddGunOnBullet = 0; }

  AddGunsGate& gate(engine::Vec3 at = {0, 0, 10}) {
    AddGunsGate* made = nullptr;
    build([&] {
      engine::GameObject& root = triggerBox("AddGunGate", at);
      made = &root.addComponent<AddGunsGate>();
      made->totalCountText = &label(root);
      made->magazine = &world.create("Magzine", &root);
      // Six bullets match the AddGunOnBullet value set above; the hit loop indexes them by hit
      // number.
      for (int i = 0; i < 6; ++i) {
        engine::GameObject& shown = world.create("MagzineBullet", made->magazine.get());
        shown.setActive(false);
        made->bullets.push_back(&shown);
      }
    });
    frame();
    return *made;
  }
  int gunsAdded() const { return table->count; }
  // Long enough for the hop (1 s) and the flight at 5 units per second.
  void letItArrive() { advance(10.0f); }

  GunTable* table = nullptr;
};

TEST_F(AddGunsGateTest, SixHitsTurnTheMagazineLaunchTheGateAndBuyOneGunOnArrival) {
  AddGunsGate& g = gate();
  for (int hit = 0; hit < 6; ++hit) {
    EXPECT_TRUE(shoot(g.gameObject()));
    advance(0.3f);
    // The first hit leaves the magazine at 0 degrees and later ones turn it by 30, so the sixth
    // ends at 150. The 0.3 s before this lets the turn finish.
    EXPECT_NEAR(g.magazine->localEulerAngles().z, 30.0f * static_cast<float>(hit), 0.01f) << "hit " << hit + 1;
    EXPECT_TRUE(g.bullets[hit]->activeSelf());
  }
  EXPECT_EQ(g.totalCountText->text, "6");
  // The count stays at 6 while the gate travels; it drops to 0 with the purchase on arrival.
  EXPECT_EQ(PlayerPrefManager::getAddGun(), 6);
  EXPECT_FALSE(g.gameObject().getComponent<engine::BoxCollider>()->enabled());
  letItArrive();
  EXPECT_FALSE(g.gameObject().activeSelf());
  EXPECT_EQ(gunsAdded(), 1);
  EXPECT_EQ(PlayerPrefManager::getAddGun(), 0);
  EXPECT_TRUE(log.contains("Start Animation"));
}

TEST_F(AddGunsGateTest, TheHopLandsAsideAndTheFlightEndsAtTheDropPoint) {
  AddGunsGate& g = gate();
  const engine::Vec3 start = g.gameObject().position();
  // Standing the rig on the gate launches it without a single hit.
  placePlayer(start);
  frame();
  advance(1.0f);
  EXPECT_NEAR(g.gameObject().position().x, -1.3f, 0.02f);
  EXPECT_NEAR(g.gameObject().position().z, start.z, 0.2f);
  engine::GameObject& drop = *registry->addGunPosition;
  drop.setPosition({2, 1, 30});  // the drop point runs on with the rig
  frame();
  // Measured after the drop point has moved, so both distances refer to the same place.
  const float behind = glm::distance(g.gameObject().position(), drop.position());
  advance(0.5f);
  EXPECT_LT(glm::distance(g.gameObject().position(), drop.position()), behind) << "closing on the drop point";
  letItArrive();
  EXPECT_FALSE(g.gameObject().activeSelf());
}

TEST_F(AddGunsGateTest, TouchedByTheRigAfterThreeHitsItFliesButBuysNothing) {
  AddGunsGate& g = gate();
  shoot(g.gameObject(), 3);
  runPlayerThrough(g.gameObject());
  letItArrive();
  EXPECT_FALSE(g.gameObject().activeSelf());
  EXPECT_EQ(gunsAdded(), 0);
  EXPECT_EQ(PlayerPrefManager::getAddGun(), 3);
}

// The hits go into one stored count, 3 + 3 = 6, whichever gate caught them. The first arrival
// spends it, which leaves nothing for the second.
TEST_F(AddGunsGateTest, BulletsCaughtByTwoGatesAddUpToOneGun) {
  mechanic->usePenetration = true;
  AddGunsGate& first = gate({0, 0, 10});
  AddGunsGate& second = gate({0, 0, 20});
  shoot(first.gameObject(), 3);
  EXPECT_TRUE(shoot(second.gameObject())) << "caught even while bullets pierce";
  shoot(second.gameObject(), 2);
  EXPECT_EQ(PlayerPrefManager::getAddGun(), 6);
  runPlayerThrough(first.gameObject());
  letItArrive();
  EXPECT_EQ(gunsAdded(), 1);
  runPlayerThrough(second.gameObject());
  letItArrive();
  EXPECT_EQ(gunsAdded(), 1) << "each arrival buys at most one gun";
}

}  // namespace
