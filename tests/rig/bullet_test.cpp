/*
 * Checks a bullet's flight from activation to the moment it switches itself off: its lifetime in
 * game time, its reuse, its straight path and its hits on a thin trigger. Each test gets an
 * inactive copy from bullet(), activates it to start the flight and then advances the world. The
 * fixture adds physics to the world, so triggers report what flies into them.
 */
#include "rig/bullet.h"

#include <gtest/gtest.h>

#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "scenes/prefabs/bullet.h"
#include "support/game_test.h"

namespace {

// Counts the bullets that enter its trigger.
struct HitCounter : engine::Behaviour<HitCounter> {
  int hits = 0;
  void onTriggerEnter(engine::Collider& other) override {
    if (other.gameObject().getComponent<Bullet>()) ++hits;
  }
};

class BulletTest : public GameTest {
 protected:
  BulletTest() { world.addSystem(physics); }
  // Members of this class are destroyed before the base fixture, so the objects must go here,
  // while physics still exists.
  ~BulletTest() override { world.destroyAll(); }

  // A live copy of the bullet prefab at `at`, facing `yaw` degrees, still inactive.
  engine::GameObject& bullet(engine::Vec3 at, float yaw = 0.0f) {
    engine::GameObject& prefab = buildBulletPrefab(world);
    engine::GameObject* copy = nullptr;
    build([&] {
      copy = &world.instantiate(prefab, at, engine::quatFromEuler({0.0f, yaw, 0.0f}));
      copy->setActive(false);
    });
    return *copy;
  }

  engine::Physics physics{world};
};

TEST_F(BulletTest, SwitchesItselfOffAfterRangeOverFiveSecondsOfGameTime) {
  for (float timeScale : {1.0f, 0.5f, 2.0f}) {
    SCOPED_TRACE(timeScale);
    world.clock().timeScale = timeScale;
    engine::GameObject& shot = bullet({0, 1, 0});
    shot.setActive(true);
    const float realSeconds = 2.0f / timeScale;
    // The lifetime is 2 s of game time: 4 real seconds at scale 0.5, 1 at scale 2. The two
    // advances look two frames before the end and one frame after it.
    advance(realSeconds - 2 * kFrame);
    EXPECT_TRUE(shot.activeSelf());
    advance(3 * kFrame);
    EXPECT_FALSE(shot.activeSelf());
  }
}

// A hit switches a bullet off 1 s into its 2 s flight and the pool sends it
// straight out again: the first flight's timer must not end the second.
TEST_F(BulletTest, AReusedBulletFliesItsWholeLifetimeWhateverItsEarlierFlightLeftBehind) {
  engine::GameObject& shot = bullet({0, 1, 0});
  shot.setActive(true);
  advance(1.0f);
  shot.setActive(false);
  shot.setActive(true);
  // Now 2.5 s after the first start and 1.5 s after the second; a timer left from the first flight
  // would have fired at 2 s.
  advance(1.5f);
  EXPECT_TRUE(shot.activeSelf()) << "past the first flight's end, in the middle of the second";
  advance(0.6f);
  EXPECT_FALSE(shot.activeSelf()) << "the second flight ends 2 s after it began";
}

TEST_F(BulletTest, FliesStraightAlongItsForwardDirectionAtMoveSpeed) {
  engine::GameObject& shot = bullet({0, 1, 0}, 90.0f);
  shot.setActive(true);
  frame();
  const engine::Vec3 from = shot.position();
  advance(0.5f);
  EXPECT_NEAR(shot.position().x - from.x, 25.0f, 0.6f);
  EXPECT_NEAR(shot.position().z, from.z, 1e-4f);
  EXPECT_NEAR(shot.position().y, 1.0f, 1e-4f) << "no gravity";
}

TEST_F(BulletTest, HitsAThinVolumeAtEveryFrameRateFromThirtyToTwoHundredForty) {
  for (int fps : {30, 45, 50, 60, 75, 90, 120, 144, 165, 200, 240}) {
    SCOPED_TRACE(fps);
    engine::GameObject& volume = world.create("Gate");
    // At 50 units per second a bullet moves about 1.67 units per frame at 30 fps, far more than
    // the gate's 0.1 depth, so checking only end positions could step over it.
    volume.setPosition({0, 1, 7.37f});
    engine::BoxCollider& box = volume.addComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = {2.0f, 2.0f, 0.1f};
    HitCounter& counter = volume.addComponent<HitCounter>();
    engine::GameObject& shot = bullet({0, 1, 0});
    shot.setActive(true);
    world.advance(0.5f, 1.0f / static_cast<float>(fps));
    EXPECT_EQ(counter.hits, 1);
    world.destroy(volume);
    world.destroy(shot);
    frame();
  }
}

}  // namespace
