#include <gtest/gtest.h>

#include "flow/player_pref_manager.h"
#include "platform/physics/physics.h"
#include "scenes/gameplay_fixture.h"

namespace {

struct LayoutRunTest : GameplayTest {
  ~LayoutRunTest() override { world.destroyAll(); }  // while physics still exists
  engine::Physics physics{world};
};

// Every bundled layout, run with the starting guns and no steering, ends in
// the level-complete panel: nothing on the track stops the rig for good.
TEST_F(LayoutRunTest, TheRigRunsThroughEveryLayoutToItsFinish) {
  for (int layout = 0; layout < 12; ++layout) {
    SCOPED_TRACE(layout);
    playLevel(layout + 1);
    // The last two layouts come only from the draw of later levels.
    for (int draw = 0; draw < 100 && ReferenceManager::gameIndex != layout; ++draw) playLevel(11);
    ASSERT_EQ(ReferenceManager::gameIndex, layout);
    ASSERT_TRUE(press("StartButton"));
    for (int second = 0; second < 120 && !shown("LvlCompleteMenu"); ++second) advance(1.0f);
    EXPECT_TRUE(shown("LvlCompleteMenu")) << "the rig stopped at z " << world.findWithTag("Player")->position().z;
  }
}

}  // namespace
