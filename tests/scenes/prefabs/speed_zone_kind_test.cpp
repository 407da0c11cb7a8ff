/*
 * Plays two stored levels from start to finish and times the rig's passage through the speed zone
 * of each. The zone's edges come from the level's layout, the crossing times from a callback run
 * after each frame, and the resulting average pace is compared with the mover's initial speed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "hubs/player_pref_manager.h"
#include "hubs/reference_manager.h"
#include "rig/spline_move.h"
#include "scenes/prefabs/physics_gameplay_fixture.h"

namespace {

using SpeedZoneKindTest = PhysicsGameplayTest;

// Level 6 speeds the rig up through its zone, level 10 slows it down.
TEST_F(SpeedZoneKindTest, TheLayoutsZonesChangeThePaceAndTheRigRunsOnToTheFinish) {
  struct Case {
    int level;
    bool faster;
  };
  for (const Case c : {Case{6, true}, Case{10, false}}) {
    SCOPED_TRACE(c.level);
    const LevelLayout& layout = content.levels[static_cast<std::size_t>(c.level - 1)];
    const auto zone = std::find_if(layout.objects.begin(), layout.objects.end(),
                                   [](const PlacedObject& o) { return o.kind == "ChangePlayerSpeed"; });
    ASSERT_NE(zone, layout.objects.end()) << "the layout has a speed zone";
    // The position is the zone's middle: at z 50 with length 20 it spans 40 to 60.
    const float zoneFrom = zone->position.z - zone->values.number("length") / 2.0f;
    const float zoneTo = zoneFrom + zone->values.number("length");
    playLevel(c.level);
    const SplineMove& mover = *ReferenceManager::instance->splineMove;
    const float normal = mover.initialSpeed;
    // Negative means not crossed yet, so only the first frame at or past an edge is recorded.
    double entered = -1, left = -1;
    playToTheEnd([&] {
      const float z = mover.gameObject().position().z;
      if (entered < 0 && z >= zoneFrom) entered = world.clock().realTime;
      if (left < 0 && z >= zoneTo) left = world.clock().realTime;
    });
    // Stops before the division if the rig never reached the far edge.
    ASSERT_GE(left, 0.0);
    const double pace = (zoneTo - zoneFrom) / (left - entered);
    if (c.faster)
      EXPECT_GT(pace, normal * 1.2);
    else
      EXPECT_LT(pace, normal * 0.8);
    EXPECT_TRUE(shown("LvlCompleteMenu"));
    EXPECT_EQ(PlayerPrefManager::getLevel(), c.level + 1);
  }
}

}  // namespace
