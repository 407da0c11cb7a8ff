/*
 * Checks how a BulletPooler fills, hands out and grows its pool. SetUp builds a template with
 * three children and runs one frame, after which 100 inactive bullets exist. The tests then set
 * the index or put bullets in flight, and read back which bullet came out and where the index
 * went.
 */
#include "rig/bullet_pooler.h"

#include <gtest/gtest.h>

#include "platform/render/trail.h"
#include "support/game_test.h"

namespace {

using engine::GameObject;

// A pool of bullets whose template has a trail on child 0 and a fire effect on child 2.
struct BulletPoolerTest : GameTest {
  BulletPooler* pooler = nullptr;

  void SetUp() override {
    GameObject& prefab = world.createTemplate("Bullet");
    // Trail and fire start off, so a bullet that shows either got it from a mode and not from the
    // template.
    world.create("Trail", &prefab).addComponent<engine::Trail>().setEnabled(false);
    world.create("Body", &prefab);
    world.create("Fire", &prefab).setActive(false);
    build([&] {
      pooler = &world.create("Pool").addComponent<BulletPooler>();
      pooler->bulletPrefab = prefab;
    });
    frame();
  }

  // Puts every free bullet in flight.
  void takeAll() {
    while (pooler->bullets.size() == 100u && !allInFlight()) pooler->getBullet()->setActive(true);
  }
  // takeAll asks this before each getBullet, so it stops at 100 active bullets without setting off
  // growth itself.
  bool allInFlight() const {
    for (const auto& bullet : pooler->bullets)
      if (!bullet->activeSelf()) return false;
    return true;
  }
  static bool trailOn(GameObject& bullet) { return bullet.child(0)->getComponent<engine::Trail>()->enabled(); }
};

TEST_F(BulletPoolerTest, FillsOnTheFirstFrameWithInactiveChildren) {
  EXPECT_EQ(BulletPooler::instance.get(), pooler);
  ASSERT_EQ(pooler->bullets.size(), 100u);
  for (const auto& bullet : pooler->bullets) {
    EXPECT_FALSE(bullet->activeSelf());
    EXPECT_EQ(bullet->parent(), &pooler->gameObject());
  }
}

TEST_F(BulletPoolerTest, HandsOutRoundRobinAndWrapsAfterTheLastPosition) {
  // From 98 the calls give 98, 99 and 0. The index moves on at hand-out, so bullet 99 is passed
  // over although nobody enabled it.
  pooler->currentIndex = 98;
  GameObject* a = pooler->getBullet();
  a->setActive(true);
  EXPECT_EQ(a, pooler->bullets[98].get());
  EXPECT_EQ(pooler->getBullet(), pooler->bullets[99].get());
  EXPECT_FALSE(pooler->bullets[99]->activeSelf()) << "the caller enables the bullet";
  EXPECT_EQ(pooler->currentIndex, 0);
  EXPECT_EQ(pooler->getBullet(), pooler->bullets[0].get());
  EXPECT_EQ(pooler->currentIndex, 1);
}

TEST_F(BulletPoolerTest, GrowsByTenWhenEveryBulletFliesAndHandsOutTheFirstNewOneActive) {
  takeAll();
  GameObject* bullet = pooler->getBullet();
  ASSERT_EQ(pooler->bullets.size(), 110u);
  EXPECT_EQ(bullet, pooler->bullets[100].get());
  EXPECT_TRUE(bullet->activeSelf());
  EXPECT_EQ(pooler->currentIndex, 101);
  for (std::size_t i = 101; i < 110; ++i) EXPECT_FALSE(pooler->bullets[i]->activeSelf());
}

TEST_F(BulletPoolerTest, WithoutGrowthADryPoolGivesNothing) {
  // A growth step of zero leaves the dry pool at 100, so getBullet returns null.
  pooler->newBulletCount = 0;
  takeAll();
  EXPECT_EQ(pooler->getBullet(), nullptr);
  EXPECT_EQ(pooler->bullets.size(), 100u);
}

TEST_F(BulletPoolerTest, ModesReachOnlyTheBulletsThatExistWhenSwitchedOn) {
  pooler->bullets[3]->setActive(true);
  pooler->useTrail();
  pooler->useFire();
  takeAll();
  // All 100 are flying, so this call adds bullets 100 to 109 after the modes were switched on.
  pooler->getBullet();
  for (std::size_t i : {0u, 3u, 99u}) {
    EXPECT_TRUE(trailOn(*pooler->bullets[i])) << i;
    EXPECT_TRUE(pooler->bullets[i]->child(2)->activeSelf()) << i;
  }
  for (std::size_t i : {100u, 109u}) {
    EXPECT_FALSE(trailOn(*pooler->bullets[i])) << i;
    EXPECT_FALSE(pooler->bullets[i]->child(2)->activeSelf()) << i;
  }
}

}  // namespace
