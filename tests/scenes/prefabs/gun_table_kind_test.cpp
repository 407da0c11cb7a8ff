/*
 * Covers the gun table twice: in a full run of level 4, where the rig must stop at the table,
 * leave with a gun and complete the level, and in direct calls to the kind's content check with
 * values inside and outside the limits.
 */
#include <gtest/gtest.h>

#include "hubs/player_pref_manager.h"
#include "rig/gun_table.h"
#include "rig/shooting_mechanic.h"
#include "scenes/prefabs/level_kinds.h"
#include "scenes/prefabs/physics_gameplay_fixture.h"
#include "support/content_error.h"

namespace {

using GunTableKindTest = PhysicsGameplayTest;

// Level 4's layout sends guns from an add-gun gate to the gun table half way.
TEST_F(GunTableKindTest, TheRigOfScene2StopsAtTheLayoutsTableTakesItsGunsAndFinishes) {
  playLevel(4);
  ASSERT_NE(GunTable::instance.get(), nullptr);
  bool stopped = false;
  // Remembers whether the flag was set at any call during the run, because its value at the end
  // would not show a stop made half way.
  playToTheEnd([&] { stopped = stopped || GunTable::instance->isReachedOnTable; });
  EXPECT_TRUE(stopped);
  EXPECT_TRUE(shown("LvlCompleteMenu"));
  EXPECT_EQ(PlayerPrefManager::getLevel(), 5);
  const int count = GunTable::instance->count;
  // The count is turned into an index below, so 3 means guns[2]. At 0 the index would wrap round
  // to a huge number, hence the assertion first.
  ASSERT_GE(count, 1);
  EXPECT_TRUE(ShootingMechanic::instance->guns[static_cast<std::size_t>(count - 1)]->activeSelf());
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
  // 4 is the largest count allowed, so this pins the upper end of the range that 5 oversteps in
  // the cases above.
  EXPECT_NO_THROW(kind->check(engine::ContentNode::parse(R"({"time": 3, "Count": 4})", "level.json")));
  const auto check = [&](const std::string& object) { kind->check(engine::ContentNode::parse(object, "level.json")); };
  for (const Case& c : cases) expectContentError(check, c.object, c.error);
}

}  // namespace
