/*
 * Follows the rig through a stop at the gun table, and the guns sent there beforehand. SetUp puts
 * the rig at z 0 and the table at kTableZ, and runs one frame; tests then call addGun, start the
 * mission and advance. On arrival the table's count picks the gun set the rig leaves with, and
 * firing comes back before the run does. Table, rig and mechanic are looked up on each use,
 * because a test may rebuild the scene.
 */
#include "rig/gun_table.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "hubs/reference_manager.h"
#include "scenes/prefabs/gun_table.h"
#include "scenes/prefabs/rig_fixture.h"

namespace {

constexpr float kTableZ = 20.0f;

class GunTableTest : public RigTest {
 protected:
  void SetUp() override {
    buildScene(0.0f, 100.0f, [](engine::World& w) { buildGunTable(w, nullptr, {0.0f, 0.0f, kTableZ}, {}); });
    mover().initialSpeed = 10.0f;
    frame();
  }
  GunTable& table() const { return *GunTable::instance; }
  engine::GameObject& character() const { return *rig().child(0); }
  // Returns the index of the one active set, -1 for none and -2 for several, so comparing it with
  // an index also proves that no other set is shown.
  int shownSet() const {
    int shown = -1;
    const auto& guns = mechanic().guns;
    for (std::size_t k = 0; k < guns.size(); ++k)
      if (guns[k]->activeSelf()) shown = shown == -1 ? static_cast<int>(k) : -2;
    return shown;
  }
};

// A gun an add-gun gate brings jumps onto the table from the drop point over the
// rig's head, where the gate came down: it never drops out of the sky over the
// table, which the table's camera shows across the top of the screen.
TEST_F(GunTableTest, AGunSentToTheTableFliesInFromOverTheRigsHead) {
  engine::GameObject* drop = nullptr;
  build([&] {
    drop = &world.create("Add_Gun_Pos", &rig());
    drop->setLocalPosition({0.0f, 3.0f, 2.0f});
  });
  ReferenceManager::instance->addGunPosition = drop;
  table().addGun();
  const engine::GameObject& display = *table().guns[0];
  // Both ends are read before any frame runs; the mission has not started, so the rig and its drop
  // point stand still during the flight.
  const engine::Vec3 from = drop->position(), to = table().gunPosition->position();
  frame();
  EXPECT_LT(glm::distance(display.position(), from), 1.0f) << "it sets off from over the rig";
  float highest = display.position().y;
  // The count rises only when the gun lands, so it ends the loop; 120 frames is the limit if it
  // never does.
  for (int f = 0; f < 120 && table().count == 0; ++f) {
    frame();
    highest = std::max(highest, display.position().y);
  }
  EXPECT_EQ(table().count, 1);
  EXPECT_NEAR(glm::distance(display.position(), to), 0.0f, 1e-3f);
  EXPECT_LE(highest, std::max(from.y, to.y) + 1.0f + 1e-3f) << "one jump's height above its path, no higher";
}

TEST_F(GunTableTest, TheStopRunsWalkSwapAndResumeInOrderWithFiringBackBeforeTheRun) {
  startMission();
  // A time of -1 means the phase has not been seen. Each branch below needs the one before it, so
  // the phases can only be recorded in order, one per frame.
  double enter = -1, arrive = -1, resume = -1, moveOn = -1;
  float stoppedZ = 0, stoppedX = 0, walk = 0, resumedZ = 0;
  const engine::Vec3 home = character().localPosition();
  int soundsAtStop = 0;
  bool cameraShown = false;
  for (int f = 0; f < 60 * 10 && moveOn < 0; ++f) {
    frame();
    const double now = world.clock().realTime;
    if (enter < 0 && !mechanic().isStarted) {
      enter = now;
      stoppedZ = rig().position().z;
      stoppedX = rig().position().x;
      soundsAtStop = shotSounds();
      // The table's time field divides a distance here: it acts as a speed in units per second,
      // not as a duration.
      walk = glm::distance(rig().position(), table().playerPosition->position()) / table().time;
      // The key stays down from here on. It must not move the rig during the stop, and must steer
      // it to the right afterwards.
      input.setKey(engine::Key::Right, true);
    } else if (enter >= 0 && arrive < 0 && table().isReachedOnTable) {
      arrive = now;
      EXPECT_EQ(character().position(), table().playerPosition->position());
      EXPECT_EQ(dino().lastTrigger(), "ldle");
      EXPECT_FALSE(sounds().runningSound->isPlaying());
      table().addGun();  // too late: ignored
    } else if (arrive >= 0 && resume < 0 && mechanic().isStarted) {
      resume = now;
      resumedZ = rig().position().z;
      EXPECT_TRUE(steering().canControl);
      EXPECT_EQ(dino().lastTrigger(), "Running");
      EXPECT_EQ(character().localPosition(), home) << "the character is back on its collider";
      EXPECT_NEAR(rig().position().x, table().playerPosition->position().x, 1e-4f) << "the root came to the character";
      EXPECT_NEAR(rig().position().z, table().playerPosition->position().z, 1e-4f);
    } else if (resume >= 0 && rig().position().z > resumedZ + 1e-4f) {
      moveOn = now;
    }
    // The frame that resumes is left out, because in it the root jumps to the character's place
    // and these positions no longer hold.
    if (enter >= 0 && resume < 0) {
      cameraShown = cameraShown || table().tableCamera->activeSelf();
      EXPECT_EQ(shotSounds(), soundsAtStop) << "no volley during the stop";
      EXPECT_EQ(rig().position().x, stoppedX) << "no steering during the stop";
      EXPECT_EQ(rig().position().z, stoppedZ) << "the root keeps its place";
    }
  }
  ASSERT_GE(moveOn, 0.0) << "the rig never ran on";
  EXPECT_NEAR(stoppedZ, kTableZ - 0.6f, 0.2f) << "stopped at the trigger's face";
  EXPECT_NEAR(arrive - enter, walk, 2 * kFrame);
  // Arrival to firing takes 2.5 s, and the run follows 1 s later.
  EXPECT_NEAR(resume - arrive, 0.5 + 1.0 + 1.0, 3 * kFrame);
  EXPECT_NEAR(moveOn - resume, 1.0, 2 * kFrame);
  EXPECT_TRUE(cameraShown);
  EXPECT_FALSE(table().tableCamera->activeSelf());
  EXPECT_EQ(table().count, 1) << "an empty table still gives one gun";
  EXPECT_EQ(shownSet(), 0);
  EXPECT_TRUE(sounds().runningSound->isPlaying());
  advance(0.5f);
  EXPECT_GT(shotSounds(), soundsAtStop);
  EXPECT_GT(rig().position().x, stoppedX);
}

TEST_F(GunTableTest, TheRigLeavesWithTheSetForTheGunsCollected) {
  struct Case {
    std::vector<float> gaps;  // seconds between addGun calls
    // The set is an index, one below the count: 3 guns give set 2. With no gun sent, the count is
    // 0 before the run and 1 after it.
    int count, set;
  };
  const Case cases[] = {
      {{}, 1, 0},
      {{1.1f}, 1, 0},
      {{1.1f, 1.1f, 1.1f}, 3, 2},
      {{1.1f, 1.1f, 1.1f, 1.1f, 1.1f}, 4, 3},  // the fifth is ignored
      {{1.1f, 1.1f, 1.1f, 0.1f, 0.1f}, 4, 3},  // two at once at Count 3 never pass the last set
      {{0.1f, 0.1f}, 2, 1},                    // two at once both count
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gaps.size());
    // Builds a new scene for each case, so counts and shown sets do not carry over.
    SetUp();
    for (float gap : c.gaps) {
      table().addGun();
      advance(gap);
    }
    // Lets the last gun land before the count is read; a gun still in the air is not counted.
    advance(1.2f);
    ASSERT_EQ(table().count, c.gaps.empty() ? 0 : c.count);
    startMission();
    advance(9.0f);
    EXPECT_EQ(table().count, c.count);
    EXPECT_EQ(shownSet(), c.set);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    EXPECT_GT(rig().position().z, kTableZ + 1.0f) << "ran on";
  }
}

TEST_F(GunTableTest, ACountOutsideTheRigsGunSetsShowsTheNearestSetAndSaysSo) {
  struct Case {
    int count, set;
  };
  // Count 4 already shows set 3, the last one, so 9 is held there; 0 and -2 would give negative
  // indexes and are held at set 0.
  for (const Case c : {Case{9, 3}, Case{0, 0}, Case{-2, 0}}) {
    SCOPED_TRACE(c.count);
    log.clear();
    table().count = c.count;
    mechanic().activeGuns();
    EXPECT_EQ(shownSet(), c.set);
    EXPECT_TRUE(mechanic().bulletShootPoints[static_cast<std::size_t>(c.set)]->activeSelf());
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
  }
}

TEST_F(GunTableTest, ATableReachedAfterTheFinishLeavesFiringAndSteeringOff) {
  startMission();
  advance(0.5f);
  completeMission();
  // Puts the rig on the table by hand, since it no longer runs after the finish. A full stop ends
  // by turning firing and steering on, which must not happen now.
  rig().setPosition({0.0f, 0.0f, kTableZ});
  advance(4.0f);
  EXPECT_FALSE(mechanic().isStarted);
  EXPECT_FALSE(steering().canControl);
  EXPECT_FALSE(table().isReachedOnTable);
}

}  // namespace
