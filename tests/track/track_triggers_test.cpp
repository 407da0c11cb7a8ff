/*
 * Checks the triggers along and at the end of the track, and the scrolling side path. The rig is
 * run through a trigger, and the test reads the mission completions, the stored gun progress or
 * the scene that was loaded. The final trigger takes its target from the stored values when it
 * starts, so those are set before it is created. The side path needs no contact and is driven by
 * time alone.
 */
#include <gtest/gtest.h>

#include "flow/ui_manager.h"
#include "hubs/player_pref_manager.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "track/exit_gate.h"
#include "track/final_trigger.h"
#include "track/finish_point.h"
#include "track/side_path_animation.h"
#include "track/tower_camera.h"
#include "track/track_test.h"

namespace {

class TrackTriggersTest : public TrackTest {
 protected:
  // Makes a new UiManager along with the trigger and overwrites screens, so a test that calls this
  // repeatedly has to destroy both in between.
  FinalTrigger& finalTrigger() {
    FinalTrigger* made = nullptr;
    build([&] {
      screens = &world.create("Screens").addComponent<UiManager>();
      screens->newGunPanel = &world.create("NewGunPanel");
      screens->newGunPanel->setActive(false);
      engine::GameObject& root = triggerBox("FinalTrigger", {0, 0, 10});
      root.addComponent<engine::SpriteRenderer>();
      made = &root.addComponent<FinalTrigger>();
      made->text = &label(root);
    });
    frame();
    return *made;
  }
  static engine::Vec4 colour(const FinalTrigger& t) {
    return t.gameObject().getComponent<engine::SpriteRenderer>()->color;
  }

  UiManager* screens = nullptr;
};

TEST_F(TrackTriggersTest, TheFinishPointLogsAndCompletesTheMissionForTheRigOnly) {
  engine::GameObject& finish = triggerBox("FinishPoint", {0, 0, 10});
  finish.addComponent<FinishPoint>();
  frame();
  // A bullet neither stops at the finish nor completes the mission.
  EXPECT_FALSE(shoot(finish));
  EXPECT_EQ(completions(), 0);
  runPlayerThrough(finish);
  EXPECT_EQ(completions(), 1);
  EXPECT_TRUE(log.contains("tr"));
}

// Each gun's top unlocks the next gun; the last gun's top unlocks nothing.
TEST_F(TrackTriggersTest, TheFinalTriggerUnlocksTheNextGunAtTheTopOfTheLastOne) {
  struct Case {
    int lastNewGun, powerUpLevel;
    const char* shown;
    bool met, unlocks;
    int next;  // the target after the pass
  };
  // The target depends on the gun: 8, 15, 27, then 39 for the fourth and later ones. Level 9
  // against 8 shows that passing the target also counts. For gun 1 at level 8 the pass stores gun
  // 2 and raises the target to 15; at level 7 it changes neither.
  const Case cases[] = {{1, 8, "8", true, true, 15},    {1, 9, "8", true, true, 15},     {1, 7, "8", false, false, 8},
                        {2, 15, "15", true, true, 27},  {2, 14, "15", false, false, 15}, {3, 27, "27", true, true, 39},
                        {4, 39, "39", true, false, 39}, {9, 39, "39", true, false, 39}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "guns " << c.lastNewGun << ", row " << c.powerUpLevel);
    hub->missionStarted();  // each case a run of its own
    PlayerPrefManager::setLastNewGun(c.lastNewGun);
    PlayerPrefManager::setPowerUpLevel(c.powerUpLevel);
    // Completions add up over the cases, so each is compared with the number before it. The
    // mission completes whether or not the target was met.
    const int before = completions();
    FinalTrigger& t = finalTrigger();
    EXPECT_EQ(t.text->text, c.shown);
    EXPECT_EQ(colour(t), c.met ? engine::Vec4(0, 1, 0, 1) : engine::Vec4(1, 0, 0, 1));
    runPlayerThrough(t.gameObject());
    EXPECT_EQ(completions(), before + 1);
    EXPECT_EQ(PlayerPrefManager::getLastNewGun(), c.lastNewGun + (c.unlocks ? 1 : 0));
    EXPECT_EQ(screens->newGunPanel->activeSelf(), c.unlocks);
    EXPECT_EQ(t.gunMaxValue, c.next);
    // The next trigger is built at the same spot; if this one stayed, the rig would run through
    // both.
    world.destroy(t.gameObject());
    world.destroy(screens->gameObject());
    frame();
  }
}

TEST_F(TrackTriggersTest, TheTowerCameraSwitchesOnAndStaysOn) {
  engine::GameObject& trigger = triggerBox("TowerCamera", {0, 0, 10});
  engine::GameObject& camera = world.create("TowerCam");
  camera.setActive(false);
  trigger.addComponent<TowerCamera>().towerCamera = &camera;
  frame();
  runPlayerThrough(trigger);
  EXPECT_TRUE(camera.activeSelf());
  // A second pass tells switching on apart from toggling.
  runPlayerThrough(trigger);
  EXPECT_TRUE(camera.activeSelf());
}

TEST_F(TrackTriggersTest, TheExitGateLoadsTheMainMenuAndChangesNoStoredValue) {
  int menuLoads = 0;
  world.registerScene(1, [&](engine::World&) { ++menuLoads; });
  engine::GameObject& gate = triggerBox("ExitGate", {0, 0, 10});
  gate.addComponent<ExitGate>();
  frame();
  // Clears what the setup left pending, so that a change found later could come only from the
  // gate.
  store.markSaved();
  const int saves = store.saveCount();
  // The rig is placed by hand because runPlayerThrough would go on using it after the scene change
  // has removed it.
  placePlayer(gate.position());
  frame();  // the rig, like everything of this scene, is gone after it
  EXPECT_EQ(menuLoads, 1);
  EXPECT_EQ(world.activeScene(), 1);
  EXPECT_TRUE(store.pendingChanges().empty());
  EXPECT_EQ(store.saveCount(), saves);
}

TEST_F(TrackTriggersTest, TheSidePathScrollsByValueEverySecond) {
  engine::GameObject& path = world.create("SidePath");
  auto& renderer = path.addComponent<engine::MeshRenderer>();
  renderer.material.mainTextureOffset = {0.5f, 0.5f};
  auto& scroll = path.addComponent<SidePathAnimation>();
  scroll.material = &renderer;
  scroll.value = 0.7f;
  frame();
  // The first frame replaces the horizontal offset of 0.5 with 0.
  EXPECT_FLOAT_EQ(renderer.material.mainTextureOffset.x, 0.0f);
  // One frame has already run, so this brings the total to 3 s. The offset is then 3 x 0.7 = 2.1,
  // which is not wrapped back below 1.
  advance(3.0f - kFrame);
  EXPECT_NEAR(renderer.material.mainTextureOffset.y, 3 * 0.7f, 1e-3f);
}

}  // namespace
