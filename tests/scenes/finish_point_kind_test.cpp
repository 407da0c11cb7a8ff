/*
 * Runs level 1 with physics and no steering until the completion panel appears, then checks the
 * log entry and that the stored level went from 1 to 2.
 */
#include <gtest/gtest.h>

#include "flow/player_pref_manager.h"
#include "platform/physics/physics.h"
#include "scenes/gameplay_fixture.h"

namespace {

struct FinishPointKindTest : GameplayTest {
  ~FinishPointKindTest() override { world.destroyAll(); }  // while physics still exists
  engine::Physics physics{world};
};

TEST_F(FinishPointKindTest, TheRigRunningThroughTheFinishCompletesTheLevel) {
  playLevel(1);
  ASSERT_TRUE(press("StartButton"));
  // Gives up after 60 simulated seconds, so a rig that stalls fails the test and does not hang it.
  for (int second = 0; second < 60 && !shown("LvlCompleteMenu"); ++second) advance(1.0f);
  EXPECT_TRUE(shown("LvlCompleteMenu"));
  EXPECT_TRUE(log.contains("tr")) << "the finish point reports the rig";
  EXPECT_EQ(PlayerPrefManager::GetLevel(), 2);
}

}  // namespace
