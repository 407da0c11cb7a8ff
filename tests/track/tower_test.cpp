/*
 * Checks a tower's counter, its collapse under fire and what happens when the rig reaches it still
 * standing. The counter is scaled by the stored gun number when the tower starts, so that number
 * has to be set before the tower is built.
 */
#include <gtest/gtest.h>

#include "hubs/player_pref_manager.h"
#include "platform/physics/rigidbody.h"
#include "track/tower.h"
#include "track/track_test.h"

namespace {

class TowerTest : public TrackTest {
 protected:
  Tower& tower(float count) {
    Tower* made = nullptr;
    build([&] {
      engine::GameObject& root = triggerBox("Tower", {0, 0, 10});
      made = &root.addComponent<Tower>();
      made->totalCount = count;
      // The order of creation counts: Top becomes child(0), which is hidden on collapse, and Base
      // child(1), which is released to physics. The label comes last so that it does not shift
      // them.
      world.create("Top", &root);
      world.create("Base", &root).addComponent<engine::Rigidbody>().isKinematic = true;
      made->totalCountText = &label(root);
    });
    frame();
    return *made;
  }
};

TEST_F(TowerTest, ItsCounterIsTheDesignValueTimesTheNewestGun) {
  PlayerPrefManager::setLastNewGun(3);
  mechanic->shootDamage = 10;
  Tower& t = tower(20);
  EXPECT_EQ(t.totalCountText->text, "60");
  // The counter starts at 20 x 3 = 60; five bullets of 10 leave 10, and the sixth brings the tower
  // down.
  shoot(t.gameObject(), 5);
  EXPECT_EQ(t.totalCountText->text, "10");
  EXPECT_TRUE(t.gameObject().child(0)->activeSelf());
  shoot(t.gameObject());
  EXPECT_FALSE(t.gameObject().child(0)->activeSelf());
  EXPECT_FALSE(t.gameObject().child(1)->getComponent<engine::Rigidbody>()->isKinematic);
  EXPECT_FALSE(t.gameObject().getComponent<engine::BoxCollider>()->enabled());
  EXPECT_FALSE(t.totalCountText->gameObject().activeSelf());
}

TEST_F(TowerTest, TheRigReachingAStandingTowerCompletesTheLevel) {
  Tower& t = tower(20);
  runPlayerThrough(t.gameObject());
  EXPECT_EQ(completions(), 1);
}

TEST_F(TowerTest, ATowerWithoutItsChildrenStillCollapses) {
  Tower* made = nullptr;
  build([&] {
    engine::GameObject& root = triggerBox("Bare", {0, 0, 10});
    made = &root.addComponent<Tower>();
    // A count of 0 makes the tower collapse in its first frame, here with no label and no children
    // to act on.
    made->totalCount = 0;
  });
  frame();
  EXPECT_FALSE(made->gameObject().getComponent<engine::BoxCollider>()->enabled());
}

}  // namespace
