#include <gtest/gtest.h>

#include "flow/player_pref_manager.h"
#include "flow/reference_manager.h"
#include "run/spline_move.h"
#include "scenes/prefabs/physics_gameplay_fixture.h"

namespace {

using SpeedZoneKindTest = PhysicsGameplayTest;

// Level 6 speeds the rig up through its zone, level 10 slows it down.
TEST_F(SpeedZoneKindTest, TheLayoutsZonesChangeThePaceAndTheRigRunsOnToTheFinish) {
  struct Case {
    int level;
    float zoneFrom, zoneTo;
    bool faster;
  };
  for (const Case c : {Case{6, 44.0f, 56.0f, true}, Case{10, 53.0f, 67.0f, false}}) {
    SCOPED_TRACE(c.level);
    playLevel(c.level);
    const SplineMove& mover = *ReferenceManager::Instance->spline_Move;
    const float normal = mover.initialSpeed;
    double entered = -1, left = -1;
    playToTheEnd([&] {
      const float z = mover.gameObject().position().z;
      if (entered < 0 && z >= c.zoneFrom) entered = world.clock().realTime;
      if (left < 0 && z >= c.zoneTo) left = world.clock().realTime;
    });
    ASSERT_GE(left, 0.0);
    const double pace = (c.zoneTo - c.zoneFrom) / (left - entered);
    if (c.faster)
      EXPECT_GT(pace, normal * 1.2);
    else
      EXPECT_LT(pace, normal * 0.8);
    EXPECT_TRUE(shown("LvlCompleteMenu"));
    EXPECT_EQ(PlayerPrefManager::GetLevel(), c.level + 1);
  }
}

}  // namespace
