#include <gtest/gtest.h>

#include "flow/player_pref_manager.h"
#include "guns/gun_table.h"
#include "guns/shooting_mechanic.h"
#include "platform/haptics/recording_haptics.h"
#include "platform/input/scripted_input.h"
#include "platform/physics/physics.h"
#include "scenes/gameplay_fixture.h"
#include "scenes/level_kinds.h"

namespace {

struct GunTableKindTest : GameplayTest {
  GunTableKindTest() {
    world.provide(physics);
    world.addSystem(input);
    world.provide<engine::Input>(input);
    world.provide<engine::Haptics>(haptics);
  }
  ~GunTableKindTest() override { world.destroyAll(); }  // while physics still exists
  engine::Physics physics{world};
  engine::ScriptedInput input;
  engine::RecordingHaptics haptics;
};

// Level 4's layout sends guns from an add-gun gate to the gun table half way.
TEST_F(GunTableKindTest, TheRigOfScene2StopsAtTheLayoutsTableTakesItsGunsAndFinishes) {
  playLevel(4);
  ASSERT_NE(GunTable::Instance.get(), nullptr);
  ASSERT_TRUE(press("StartButton"));
  bool stopped = false;
  for (int f = 0; f < 60 * 60 && !shown("LvlCompleteMenu"); ++f) {
    frame();
    stopped = stopped || GunTable::Instance->isReachedOnTable;
  }
  EXPECT_TRUE(stopped);
  EXPECT_TRUE(shown("LvlCompleteMenu"));
  EXPECT_EQ(PlayerPrefManager::GetLevel(), 5);
  const int count = GunTable::Instance->Count;
  ASSERT_GE(count, 1);
  EXPECT_TRUE(Shooting_Mechanic::instance->Guns[static_cast<std::size_t>(count - 1)]->activeSelf());
  EXPECT_GT(haptics.total(), 0) << "the rig fired on its way";
}

TEST(GunTableKindCheck, RefusesASlowWalkOrACountTheTableCannotHold) {
  const LevelKind* kind = findLevelKind("GunTable");
  ASSERT_NE(kind, nullptr);
  struct Case {
    const char* object;
    const char* error;
  };
  const Case cases[] = {
      {R"({"time": 0})", "level.json: time: expected a positive number"},
      {R"({"Count": 5})", "level.json: Count: expected a whole number from 0 to 4"},
      {R"({"Count": -1})", "level.json: Count: expected a whole number from 0 to 4"},
  };
  EXPECT_NO_THROW(kind->check(engine::ContentNode::parse(R"({"time": 3, "Count": 4})", "level.json")));
  for (const Case& c : cases) {
    try {
      kind->check(engine::ContentNode::parse(c.object, "level.json"));
      ADD_FAILURE() << "accepted " << c.object;
    } catch (const engine::ContentError& error) {
      EXPECT_EQ(std::string(error.what()), c.error);
    }
  }
}

}  // namespace
