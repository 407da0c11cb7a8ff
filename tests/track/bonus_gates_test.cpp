#include <gtest/gtest.h>

#include "flow/level.h"
#include "flow/player_pref_manager.h"
#include "guns/gun_table.h"
#include "platform/ui/image.h"
#include "track/add_guns_gate.h"
#include "track/bouns_gate.h"
#include "track/track_test.h"

namespace {

class BonusGatesTest : public TrackTest {
 protected:
  BounsGate& bonus(Bonus_Gate_Type type, int count, int multiplier, engine::Vec3 at = {0, 0, 10}) {
    BounsGate* made = nullptr;
    build([&] {
      engine::GameObject& root = triggerBox("BonusGate", at);
      made = &root.addComponent<BounsGate>();
      made->Bouns_Type = type;
      made->Total_Count = count;
      made->Multiplier = multiplier;
      made->Text_Total_Count = &label(root);
      made->Text_Powerup_Type = &label(root);
      made->Fill_Image = &world.create("Fill", &root).addComponent<engine::Image>();
      made->Fill_Image->setFillAmount(0.0f);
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
  const Case cases[] = {{100, 5, "150"}, {995, 3, "1005"}, {999, 1, "1009"}};
  float z = 0;
  for (const Case& c : cases) {
    PlayerPrefManager::SetCash(0);
    BounsGate& g = bonus(Bonus_Gate_Type::Cash, c.start, 10, {0, 0, z += 10});
    EXPECT_EQ(g.Text_Powerup_Type->text, "Cash");
    for (int i = 0; i < c.hits; ++i) EXPECT_TRUE(shoot(g.gameObject())) << "a capped gate still uses up bullets";
    EXPECT_EQ(g.Text_Total_Count->text, c.shown);
    runPlayerThrough(g.gameObject());
    EXPECT_EQ(PlayerPrefManager::GetCash(), std::stoi(c.shown));
    EXPECT_FALSE(g.gameObject().activeSelf());
  }
  store.setInt("Cash", 5);
  EXPECT_EQ(PlayerPrefManager::GetCash(), 5) << "the payout was saved: the store holds it";
}

TEST_F(BonusGatesTest, AGiftGateStopsAtFiveAndReadsAddGun) {
  BounsGate& g = bonus(Bonus_Gate_Type::GiftBox, 1, 1);
  EXPECT_EQ(g.Text_Powerup_Type->text, "AddGun");
  shoot(g.gameObject(), 6);
  EXPECT_EQ(g.Text_Total_Count->text, "5");
  runPlayerThrough(g.gameObject());
  EXPECT_EQ(PlayerPrefManager::GetGift(), 5);
}

TEST_F(BonusGatesTest, AModeGateGrantsItsModeOnlyOnceItsBarIsFull) {
  struct Case {
    Bonus_Gate_Type type;
    const char* name;
    int hits;
    bool granted;
  };
  const Case cases[] = {{Bonus_Gate_Type::Penetration, "Penetration", 3, false},
                        {Bonus_Gate_Type::Penetration, "Penetration", 4, true},
                        {Bonus_Gate_Type::Split, "Split", 4, true},
                        {Bonus_Gate_Type::Fire, "Fire", 4, true}};
  for (const Case& c : cases) {
    mechanic->UsePenetration = false;
    mechanic->UseStraight = true;
    log.clear();
    BounsGate& g = bonus(c.type, 0, 10);
    EXPECT_EQ(g.Text_Powerup_Type->text, c.name);
    shoot(g.gameObject(), c.hits);
    EXPECT_EQ(g.Text_Total_Count->text, "0") << "a mode gate's count is not touched";
    runPlayerThrough(g.gameObject());
    EXPECT_FALSE(g.gameObject().activeSelf());
    EXPECT_EQ(log.contains(c.name), c.granted) << c.name << " after " << c.hits;
    const bool modeOn = c.type == Bonus_Gate_Type::Split ? !mechanic->UseStraight : mechanic->UsePenetration;
    EXPECT_EQ(modeOn, c.granted) << c.name << " after " << c.hits;
  }
}

TEST_F(BonusGatesTest, PiercingBulletsChargeTheGateAndFlyOn) {
  mechanic->UsePenetration = true;
  BounsGate& g = bonus(Bonus_Gate_Type::Cash, 0, 10);
  EXPECT_FALSE(shoot(g.gameObject()));
  EXPECT_EQ(g.Total_Count, 10);
}

class AddGunsGateTest : public TrackTest {
 protected:
  AddGunsGateTest() {
    Level::AddGunOnBullet = 6;
    build([&] {
      table = &world.create("GunTable").addComponent<GunTable>();
      table->Gun_Pos = &world.create("Gun_Pos");
      for (int guns = 1; guns <= 4; ++guns) {
        engine::GameObject& display = world.create("GunDisplay", &table->gameObject());
        display.setActive(false);
        table->Guns.push_back(&display);
        mechanic->Guns.push_back(&world.create("GunSet"));
        mechanic->Bullet_Shoot_Points.push_back(&world.create("ShootPoints"));
      }
    });
    registry->Add_Gun_Pos->setPosition({0, 1, 40});
  }
  ~AddGunsGateTest() override { Level::AddGunOnBullet = 0; }

  AddGunsGate& gate(engine::Vec3 at = {0, 0, 10}) {
    AddGunsGate* made = nullptr;
    build([&] {
      engine::GameObject& root = triggerBox("AddGunGate", at);
      made = &root.addComponent<AddGunsGate>();
      made->Text_Total_Count = &label(root);
      made->Magzine = &world.create("Magzine", &root);
      for (int i = 0; i < 6; ++i) {
        engine::GameObject& shown = world.create("MagzineBullet", made->Magzine.get());
        shown.setActive(false);
        made->Bullets.push_back(&shown);
      }
    });
    frame();
    return *made;
  }
  int gunsAdded() const { return table->Count; }
  // Long enough for the hop (1 s) and the flight at 5 units per second.
  void letItArrive() { advance(10.0f); }

  GunTable* table = nullptr;
};

TEST_F(AddGunsGateTest, SixHitsTurnTheMagazineLaunchTheGateAndBuyOneGunOnArrival) {
  AddGunsGate& g = gate();
  for (int hit = 0; hit < 6; ++hit) {
    EXPECT_TRUE(shoot(g.gameObject()));
    advance(0.3f);
    EXPECT_NEAR(g.Magzine->localEulerAngles().z, 30.0f * static_cast<float>(hit), 0.01f) << "hit " << hit + 1;
    EXPECT_TRUE(g.Bullets[hit]->activeSelf());
  }
  EXPECT_EQ(g.Text_Total_Count->text, "6");
  EXPECT_EQ(PlayerPrefManager::GetAddGun(), 6);
  EXPECT_FALSE(g.gameObject().getComponent<engine::BoxCollider>()->enabled());
  letItArrive();
  EXPECT_FALSE(g.gameObject().activeSelf());
  EXPECT_EQ(gunsAdded(), 1);
  EXPECT_EQ(PlayerPrefManager::GetAddGun(), 0);
  EXPECT_TRUE(log.contains("Start Animation"));
}

TEST_F(AddGunsGateTest, TheHopLandsAsideAndTheFlightEndsAtTheDropPoint) {
  AddGunsGate& g = gate();
  const engine::Vec3 start = g.gameObject().position();
  placePlayer(start);
  frame();
  advance(1.0f);
  EXPECT_NEAR(g.gameObject().position().x, -1.3f, 0.02f);
  EXPECT_NEAR(g.gameObject().position().z, start.z, 0.2f);
  registry->Add_Gun_Pos->setPosition({2, 1, 30});
  advance(0.5f);
  EXPECT_GT(g.gameObject().position().z, start.z) << "flying towards the drop point";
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
  EXPECT_EQ(PlayerPrefManager::GetAddGun(), 3);
}

TEST_F(AddGunsGateTest, BulletsCaughtByTwoGatesAddUpToOneGun) {
  mechanic->UsePenetration = true;
  AddGunsGate& first = gate({0, 0, 10});
  AddGunsGate& second = gate({0, 0, 20});
  shoot(first.gameObject(), 3);
  EXPECT_TRUE(shoot(second.gameObject())) << "caught even while bullets pierce";
  shoot(second.gameObject(), 2);
  EXPECT_EQ(PlayerPrefManager::GetAddGun(), 6);
  runPlayerThrough(first.gameObject());
  letItArrive();
  EXPECT_EQ(gunsAdded(), 1);
  runPlayerThrough(second.gameObject());
  letItArrive();
  EXPECT_EQ(gunsAdded(), 1) << "each arrival buys at most one gun";
}

}  // namespace
