/*
 * Exercises the track objects that wear down under fire or block the rig: walls, gifts, zombies,
 * bamboo, TNT and trees. The fixture builds them with the child objects and tags they work with,
 * then runs a frame so that labels are filled in. Tests fire bullets, run the rig into the objects
 * or set off a blast, and compare what happens at once with what happens after a delay. The
 * distinction matters because a broken object may stay active for a moment while it has already
 * stopped blocking. Damage and piercing come from the shared mechanic, so a test sets them before
 * it shoots.
 */
#include <gtest/gtest.h>

#include "hubs/player_pref_manager.h"
#include "platform/physics/rigidbody.h"
#include "track/bamboo.h"
#include "track/bomb.h"
#include "track/gift.h"
#include "track/target_gate.h"
#include "track/track_test.h"
#include "track/tree.h"
#include "track/zombie.h"

namespace {

class CounterTargetsTest : public TrackTest {
 protected:
  // A wall swaps between its children: unbreakable is the standing form, breakable the rubble, and
  // cash the prize. The last two start hidden, and the cash is kinematic so that it does not fall
  // before it is revealed.
  TargetGate& wall(float count, engine::Vec3 at = {0, 0, 10}) {
    TargetGate* made = nullptr;
    build([&] {
      engine::GameObject& root = triggerBox("Wall", at);
      root.setTag("Wall");
      made = &root.addComponent<TargetGate>();
      made->totalCount = count;
      made->totalCountText = &label(root);
      made->unbreakable = &world.create("un_BreakAble", &root);
      made->breakable = &world.create("BreakAble", &root);
      made->breakable->setActive(false);
      made->cash = &world.create("Cash", &root);
      made->cash->addComponent<engine::Rigidbody>().isKinematic = true;
      made->cash->setActive(false);
    });
    frame();
    return *made;
  }

  // Works for a behaviour that has totalCount and totalCountText. Both are set inside build,
  // before the frame that lets the object react to them; a Gift with count 0 is already gone when
  // this returns.
  template <class Target>
  Target& target(const char* tag, float count, engine::Vec3 at = {0, 0, 10}) {
    Target* made = nullptr;
    build([&] {
      engine::GameObject& root = triggerBox(tag, at);
      root.setTag(tag);
      made = &root.addComponent<Target>();
      made->totalCount = count;
      made->totalCountText = &label(root);
    });
    frame();
    return *made;
  }

  // A bamboo under its parent, whose first child is the part the rig runs into.
  Bamboo& bamboo(engine::Vec3 at = {0, 0, 10}) {
    Bamboo* made = nullptr;
    build([&] {
      engine::GameObject& parent = world.create("BamboParent");
      parent.setPosition(at);
      engine::GameObject& stem = triggerBox("Stem", at);
      stem.setParent(&parent);
      stem.setTag("Bambo");
      made = &stem.addComponent<Bamboo>();
      // The piece must be the stem's first child, since tests look at child(0) to see whether it
      // has been let go. Kinematic means still held in place.
      world.create("Piece", &stem).addComponent<engine::Rigidbody>().isKinematic = true;
    });
    frame();
    return *made;
  }

  static std::string shown(const engine::Ref<engine::WorldText>& label) { return label->text; }
};

TEST_F(CounterTargetsTest, AWallCountsDownByTheDamageThenBreaksAndDropsItsCash) {
  mechanic->shootDamage = 3;
  TargetGate& w = wall(10);
  EXPECT_EQ(shown(w.totalCountText), "10");
  // From 10 with damage 3 the label runs 7, 4, 1. The fourth bullet would take the counter to -2,
  // so the wall breaks and the label is hidden instead of showing a negative number.
  for (const char* expected : {"7", "4", "1"}) {
    EXPECT_TRUE(shoot(w.gameObject()));
    EXPECT_EQ(shown(w.totalCountText), expected);
  }
  EXPECT_TRUE(w.unbreakable->activeSelf());
  EXPECT_TRUE(shoot(w.gameObject()));
  EXPECT_FALSE(w.totalCountText->gameObject().activeSelf());
  EXPECT_FALSE(w.unbreakable->activeSelf());
  EXPECT_TRUE(w.breakable->activeSelf());
  EXPECT_EQ(plays(&SoundManager::stoneSound), 1);
  advance(0.45f);
  EXPECT_FALSE(w.breakable->activeSelf()) << "the rubble shows for 0.4 s";
  EXPECT_TRUE(w.cash->activeSelf());
  // Switching isKinematic off hands the cash over to physics, so it can drop.
  EXPECT_FALSE(w.cash->getComponent<engine::Rigidbody>()->isKinematic);
  EXPECT_FALSE(shoot(w.gameObject())) << "a broken wall stops no bullet";
}

TEST_F(CounterTargetsTest, AWallShowingZeroStandsUntilItsCounterReachesZero) {
  // With fractional damage the counter goes 0.7, 0.4, 0.1, -0.2. The label already reads 0 at 0.4,
  // but the wall breaks at the third bullet, because the counter decides and not the text.
  mechanic->shootDamage = 0.3f;
  TargetGate& w = wall(0.7f);
  shoot(w.gameObject());
  EXPECT_EQ(shown(w.totalCountText), "0");
  EXPECT_TRUE(w.unbreakable->activeSelf());
  shoot(w.gameObject(), 2);
  EXPECT_FALSE(w.unbreakable->activeSelf());
}

TEST_F(CounterTargetsTest, TheRigBreakingAWallHopsBackAndTheCashStaysHidden) {
  // A count of 50 shows that contact with the rig breaks the wall whatever is left on it.
  TargetGate& w = wall(50);
  EXPECT_TRUE(knockedBackBy(w.gameObject()));
  EXPECT_FALSE(w.unbreakable->activeSelf());
  advance(0.5f);
  EXPECT_FALSE(w.breakable->activeSelf());
  EXPECT_FALSE(w.cash->activeSelf());
}

TEST_F(CounterTargetsTest, ATntBlastBreaksWallsAndBambooRemovesGiftsAndZombiesAndSparesTnt) {
  // One bullet of damage 5 is enough for the TNT but far too little for the counters of 50, so
  // whatever else breaks here was broken by the blast. The neighbours also stand beside or behind
  // the TNT, out of the bullet's way.
  mechanic->shootDamage = 5;
  TargetGate& w = wall(50, {3, 0, 12});
  Gift& g = target<Gift>("Gift", 50, {-3, 0, 12});
  Zombie& z = target<Zombie>("Zombie", 50, {0, 0, 14});
  Bamboo& b = bamboo({2, 0, 8});
  // Only about 2.2 units from the blast, nearer than the zombie at 4 units that is removed, so it
  // is spared for being TNT and not for its distance.
  Bomb& other = target<Bomb>("TNT", 5, {-2, 0, 9});
  Bomb& tnt = target<Bomb>("TNT", 5, {0, 0, 10});
  TargetGate& far = wall(50, {0, 0, 30});
  const int gifts = PlayerPrefManager::getGift();
  EXPECT_TRUE(shoot(tnt.gameObject()));
  EXPECT_FALSE(tnt.gameObject().activeSelf());
  EXPECT_EQ(plays(&SoundManager::tntSound), 1);
  EXPECT_NE(world.find("Blast"), nullptr) << "the blast effect is spawned";
  EXPECT_FALSE(w.unbreakable->activeSelf());
  EXPECT_FALSE(g.gameObject().activeSelf());
  EXPECT_EQ(PlayerPrefManager::getGift(), gifts) << "a blown-up gift pays nothing";
  EXPECT_FALSE(z.gameObject().activeSelf());
  EXPECT_TRUE(other.gameObject().activeSelf());
  EXPECT_TRUE(far.unbreakable->activeSelf()) << "out of the blast radius";
  // Wall and bamboo finish breaking after a delay, so the cash and the vanished stem can be
  // checked only now.
  advance(0.6f);
  EXPECT_TRUE(w.cash->activeSelf()) << "a wall blown up by TNT reveals its cash";
  EXPECT_FALSE(b.gameObject().activeSelf());
}

// A broken zombie leaves the path at once: while it falls nothing is knocked
// back by it and no bullet is caught; then it is gone.
TEST_F(CounterTargetsTest, ZombiesTakeOnePerBulletAndCatchPiercingBulletsThenFallOutOfThePath) {
  // A damage of 100 would clear the counter at once if it applied; the zombie still goes 3, 2, 1
  // and needs a third bullet. Piercing is on to show that a zombie stops bullets regardless.
  mechanic->shootDamage = 100;
  mechanic->usePenetration = true;
  Zombie& z = target<Zombie>("Zombie", 3);
  EXPECT_TRUE(shoot(z.gameObject()));
  EXPECT_TRUE(shoot(z.gameObject()));
  EXPECT_EQ(shown(z.totalCountText), "1");
  EXPECT_TRUE(z.gameObject().activeSelf());
  EXPECT_TRUE(shoot(z.gameObject()));
  EXPECT_TRUE(z.gameObject().activeSelf()) << "it falls before it goes";
  EXPECT_FALSE(z.gameObject().getComponent<engine::BoxCollider>()->enabled());
  EXPECT_FALSE(z.totalCountText->gameObject().activeSelf());
  EXPECT_FALSE(shoot(z.gameObject())) << "a falling zombie catches no bullet";
  advance(Zombie::kFallSeconds);
  EXPECT_FALSE(z.gameObject().activeSelf());
  // The zombie is inactive by now, so this checks that its place on the path is free.
  EXPECT_FALSE(knockedBackBy(z.gameObject()));
}

TEST_F(CounterTargetsTest, ObstaclesKnockTheRigBackOnceAndTreesLetBulletsThrough) {
  Zombie& z = target<Zombie>("Zombie", 3);
  EXPECT_TRUE(knockedBackBy(z.gameObject()));
  EXPECT_FALSE(knockedBackBy(z.gameObject())) << "its collider is off after the first contact";
  // The obstacles stand 10 units apart so that the rig, knocked back from one, does not end up in
  // another.
  Bamboo& b = bamboo({0, 0, 20});
  EXPECT_TRUE(knockedBackBy(b.gameObject()));
  EXPECT_FALSE(b.gameObject().getComponent<engine::BoxCollider>()->enabled());
  engine::GameObject& tree = triggerBox("Tree", {0, 0, 30});
  tree.addComponent<Tree>();
  frame();
  EXPECT_TRUE(knockedBackBy(tree));
  EXPECT_FALSE(shoot(tree));
}

TEST_F(CounterTargetsTest, BambooTakesThreeBulletsAndPiercingOnesPassThroughAndCount) {
  mechanic->usePenetration = true;
  Bamboo& b = bamboo();
  EXPECT_FALSE(shoot(b.gameObject()));
  EXPECT_FALSE(shoot(b.gameObject()));
  EXPECT_EQ(plays(&SoundManager::woodSound), 2);
  EXPECT_TRUE(b.gameObject().child(0)->getComponent<engine::Rigidbody>()->isKinematic);
  // The third bullet breaks the stem and still flies on. The pieces come loose at once, while the
  // stem itself stays active for about half a second.
  EXPECT_FALSE(shoot(b.gameObject()));
  EXPECT_FALSE(b.gameObject().child(0)->getComponent<engine::Rigidbody>()->isKinematic) << "falls apart";
  advance(0.55f);
  EXPECT_FALSE(b.gameObject().activeSelf());
}

// Breaking is final from the moment it happens: a bamboo shot down or blown up
// falls apart for 0.5 s, but in that time it neither knocks the rig back nor
// eats a bullet, nor counts one.
TEST_F(CounterTargetsTest, ABrokenBambooStopsBlockingAtOnceWhileItFallsApart) {
  struct Case {
    const char* way;
    bool shotDown;
  };
  float z = 10;
  for (const Case c : {Case{"shot down", true}, Case{"blown up", false}}) {
    SCOPED_TRACE(c.way);
    // z is raised before use, giving 20 and 30, so the second bamboo stands clear of the first.
    Bamboo& b = bamboo({0, 0, z += 10});
    if (c.shotDown)
      shoot(b.gameObject(), 3);
    else
      b.interact();
    ASSERT_TRUE(b.gameObject().activeSelf()) << "still falling";
    // Sampled after the break, since the shots that felled it have played the sound too. An
    // unchanged number then proves that the late bullet was not counted.
    const int woodSounds = plays(&SoundManager::woodSound);
    EXPECT_FALSE(shoot(b.gameObject())) << "a bullet flies through";
    EXPECT_EQ(plays(&SoundManager::woodSound), woodSounds);
    EXPECT_FALSE(knockedBackBy(b.gameObject()));
    advance(0.55f);
    EXPECT_FALSE(b.gameObject().activeSelf());
  }
}

TEST_F(CounterTargetsTest, AGiftPaysOneStoredGiftWhenShotDownOrAtStartWhenItHoldsNothing) {
  // Damage 2 against a count of 3 leaves 1, so nothing is paid until the second bullet takes it
  // below zero.
  mechanic->shootDamage = 2;
  Gift& shot = target<Gift>("Gift", 3);
  EXPECT_TRUE(shoot(shot.gameObject()));
  EXPECT_EQ(PlayerPrefManager::getGift(), 0);
  EXPECT_TRUE(shoot(shot.gameObject()));
  EXPECT_FALSE(shot.gameObject().activeSelf());
  EXPECT_EQ(PlayerPrefManager::getGift(), 1);
  EXPECT_NE(world.find("GiftParticle"), nullptr);
  Gift& empty = target<Gift>("Gift", 0, {0, 0, 20});
  EXPECT_FALSE(empty.gameObject().activeSelf());
  EXPECT_EQ(PlayerPrefManager::getGift(), 2);
  // Paying happens on breaking and not on touch, so the stored number stays at 2.
  runPlayerThrough(target<Gift>("Gift", 5, {0, 0, 30}).gameObject());
  EXPECT_EQ(PlayerPrefManager::getGift(), 2) << "the rig passes gifts untouched";
}

}  // namespace
