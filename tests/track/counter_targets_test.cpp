#include <gtest/gtest.h>

#include "flow/player_pref_manager.h"
#include "platform/physics/rigidbody.h"
#include "track/bambo.h"
#include "track/bomb.h"
#include "track/gift.h"
#include "track/target_gate.h"
#include "track/track_test.h"
#include "track/tree.h"
#include "track/zombie.h"

namespace {

class CounterTargetsTest : public TrackTest {
 protected:
  TargetGate& wall(float count, engine::Vec3 at = {0, 0, 10}) {
    TargetGate* made = nullptr;
    build([&] {
      engine::GameObject& root = triggerBox("Wall", at);
      root.setTag("Wall");
      made = &root.addComponent<TargetGate>();
      made->Total_Count = count;
      made->Text_Total_Count = &label(root);
      made->un_BreakAble = &world.create("un_BreakAble", &root);
      made->BreakAble = &world.create("BreakAble", &root);
      made->BreakAble->setActive(false);
      made->Cash = &world.create("Cash", &root);
      made->Cash->addComponent<engine::Rigidbody>().isKinematic = true;
      made->Cash->setActive(false);
    });
    frame();
    return *made;
  }

  template <class Target>
  Target& target(const char* tag, float count, engine::Vec3 at = {0, 0, 10}) {
    Target* made = nullptr;
    build([&] {
      engine::GameObject& root = triggerBox(tag, at);
      root.setTag(tag);
      made = &root.addComponent<Target>();
      made->Total_Count = count;
      made->Text_Total_Count = &label(root);
    });
    frame();
    return *made;
  }

  // A bamboo under its parent, whose first child is the part the rig runs into.
  Bambo& bamboo(engine::Vec3 at = {0, 0, 10}) {
    Bambo* made = nullptr;
    build([&] {
      engine::GameObject& parent = world.create("BamboParent");
      parent.setPosition(at);
      engine::GameObject& stem = triggerBox("Stem", at);
      stem.setParent(&parent);
      stem.setTag("Bambo");
      made = &stem.addComponent<Bambo>();
      world.create("Piece", &stem).addComponent<engine::Rigidbody>().isKinematic = true;
    });
    frame();
    return *made;
  }

  static std::string shown(const engine::Ref<engine::WorldText>& label) { return label->text; }
};

TEST_F(CounterTargetsTest, AWallCountsDownByTheDamageThenBreaksAndDropsItsCash) {
  mechanic->Shoot_Damage = 3;
  TargetGate& w = wall(10);
  EXPECT_EQ(shown(w.Text_Total_Count), "10");
  for (const char* expected : {"7", "4", "1"}) {
    EXPECT_TRUE(shoot(w.gameObject()));
    EXPECT_EQ(shown(w.Text_Total_Count), expected);
  }
  EXPECT_TRUE(w.un_BreakAble->activeSelf());
  EXPECT_TRUE(shoot(w.gameObject()));
  EXPECT_FALSE(w.Text_Total_Count->gameObject().activeSelf());
  EXPECT_FALSE(w.un_BreakAble->activeSelf());
  EXPECT_TRUE(w.BreakAble->activeSelf());
  EXPECT_EQ(plays(&SoundManger::Stone_sound), 1);
  advance(0.45f);
  EXPECT_FALSE(w.BreakAble->activeSelf()) << "the rubble shows for 0.4 s";
  EXPECT_TRUE(w.Cash->activeSelf());
  EXPECT_FALSE(w.Cash->getComponent<engine::Rigidbody>()->isKinematic);
  EXPECT_FALSE(shoot(w.gameObject())) << "a broken wall stops no bullet";
}

TEST_F(CounterTargetsTest, AWallShowingZeroStandsUntilItsCounterReachesZero) {
  mechanic->Shoot_Damage = 0.3f;
  TargetGate& w = wall(0.7f);
  shoot(w.gameObject());
  EXPECT_EQ(shown(w.Text_Total_Count), "0");
  EXPECT_TRUE(w.un_BreakAble->activeSelf());
  shoot(w.gameObject(), 2);
  EXPECT_FALSE(w.un_BreakAble->activeSelf());
}

TEST_F(CounterTargetsTest, TheRigBreakingAWallHopsBackAndTheCashStaysHidden) {
  TargetGate& w = wall(50);
  EXPECT_TRUE(knockedBackBy(w.gameObject()));
  EXPECT_FALSE(w.un_BreakAble->activeSelf());
  advance(0.5f);
  EXPECT_FALSE(w.BreakAble->activeSelf());
  EXPECT_FALSE(w.Cash->activeSelf());
}

TEST_F(CounterTargetsTest, ATntBlastBreaksWallsAndBambooRemovesGiftsAndZombiesAndSparesTnt) {
  mechanic->Shoot_Damage = 5;
  TargetGate& w = wall(50, {3, 0, 12});
  Gift& g = target<Gift>("Gift", 50, {-3, 0, 12});
  Zombie& z = target<Zombie>("Zombie", 50, {0, 0, 14});
  Bambo& b = bamboo({2, 0, 8});
  Bomb& other = target<Bomb>("TNT", 5, {-2, 0, 9});
  Bomb& tnt = target<Bomb>("TNT", 5, {0, 0, 10});
  TargetGate& far = wall(50, {0, 0, 30});
  const int gifts = PlayerPrefManager::GetGift();
  EXPECT_TRUE(shoot(tnt.gameObject()));
  EXPECT_FALSE(tnt.gameObject().activeSelf());
  EXPECT_EQ(plays(&SoundManger::tnt_sound), 1);
  EXPECT_NE(world.find("Blast"), nullptr) << "the blast effect is spawned";
  EXPECT_FALSE(w.un_BreakAble->activeSelf());
  EXPECT_FALSE(g.gameObject().activeSelf());
  EXPECT_EQ(PlayerPrefManager::GetGift(), gifts) << "a blown-up gift pays nothing";
  EXPECT_FALSE(z.gameObject().activeSelf());
  EXPECT_TRUE(other.gameObject().activeSelf());
  EXPECT_TRUE(far.un_BreakAble->activeSelf()) << "out of the blast radius";
  advance(0.6f);
  EXPECT_TRUE(w.Cash->activeSelf()) << "a wall blown up by TNT reveals its cash";
  EXPECT_FALSE(b.gameObject().activeSelf());
}

// A broken zombie leaves the path at once: while it falls nothing is knocked
// back by it and no bullet is caught; then it is gone.
TEST_F(CounterTargetsTest, ZombiesTakeOnePerBulletAndCatchPiercingBulletsThenFallOutOfThePath) {
  mechanic->Shoot_Damage = 100;
  mechanic->UsePenetration = true;
  Zombie& z = target<Zombie>("Zombie", 3);
  EXPECT_TRUE(shoot(z.gameObject()));
  EXPECT_TRUE(shoot(z.gameObject()));
  EXPECT_EQ(shown(z.Text_Total_Count), "1");
  EXPECT_TRUE(z.gameObject().activeSelf());
  EXPECT_TRUE(shoot(z.gameObject()));
  EXPECT_TRUE(z.gameObject().activeSelf()) << "it falls before it goes";
  EXPECT_FALSE(z.gameObject().getComponent<engine::BoxCollider>()->enabled());
  EXPECT_FALSE(z.Text_Total_Count->gameObject().activeSelf());
  EXPECT_FALSE(shoot(z.gameObject())) << "a falling zombie catches no bullet";
  advance(Zombie::kFallSeconds);
  EXPECT_FALSE(z.gameObject().activeSelf());
  EXPECT_FALSE(knockedBackBy(z.gameObject()));
}

TEST_F(CounterTargetsTest, ObstaclesKnockTheRigBackOnceAndTreesLetBulletsThrough) {
  Zombie& z = target<Zombie>("Zombie", 3);
  EXPECT_TRUE(knockedBackBy(z.gameObject()));
  EXPECT_FALSE(knockedBackBy(z.gameObject())) << "its collider is off after the first contact";
  Bambo& b = bamboo({0, 0, 20});
  EXPECT_TRUE(knockedBackBy(b.gameObject()));
  EXPECT_FALSE(b.gameObject().getComponent<engine::BoxCollider>()->enabled());
  engine::GameObject& tree = triggerBox("Tree", {0, 0, 30});
  tree.addComponent<Tree>();
  frame();
  EXPECT_TRUE(knockedBackBy(tree));
  EXPECT_FALSE(shoot(tree));
}

TEST_F(CounterTargetsTest, BambooTakesThreeBulletsAndPiercingOnesPassThroughAndCount) {
  mechanic->UsePenetration = true;
  Bambo& b = bamboo();
  EXPECT_FALSE(shoot(b.gameObject()));
  EXPECT_FALSE(shoot(b.gameObject()));
  EXPECT_EQ(plays(&SoundManger::Wood_sound), 2);
  EXPECT_TRUE(b.gameObject().child(0)->getComponent<engine::Rigidbody>()->isKinematic);
  EXPECT_FALSE(shoot(b.gameObject()));
  EXPECT_FALSE(b.gameObject().child(0)->getComponent<engine::Rigidbody>()->isKinematic) << "falls apart";
  advance(0.55f);
  EXPECT_FALSE(b.gameObject().activeSelf());
}

TEST_F(CounterTargetsTest, AGiftPaysOneStoredGiftWhenShotDownOrAtStartWhenItHoldsNothing) {
  mechanic->Shoot_Damage = 2;
  Gift& shot = target<Gift>("Gift", 3);
  EXPECT_TRUE(shoot(shot.gameObject()));
  EXPECT_EQ(PlayerPrefManager::GetGift(), 0);
  EXPECT_TRUE(shoot(shot.gameObject()));
  EXPECT_FALSE(shot.gameObject().activeSelf());
  EXPECT_EQ(PlayerPrefManager::GetGift(), 1);
  EXPECT_NE(world.find("GiftParticle"), nullptr);
  Gift& empty = target<Gift>("Gift", 0, {0, 0, 20});
  EXPECT_FALSE(empty.gameObject().activeSelf());
  EXPECT_EQ(PlayerPrefManager::GetGift(), 2);
  runPlayerThrough(target<Gift>("Gift", 5, {0, 0, 30}).gameObject());
  EXPECT_EQ(PlayerPrefManager::GetGift(), 2) << "the rig passes gifts untouched";
}

}  // namespace
