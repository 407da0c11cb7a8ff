#include <gtest/gtest.h>

#include "scenes/gameplay_fixture.h"

namespace {

using BonusSceneTest = GameplayTest;

TEST_F(BonusSceneTest, ItsOwnStartControlStartsTheMissionOnce) {
  world.loadSceneNow(3);
  frame();
  const CallCounter& started = listen(hub().OnMissionStarted);
  EXPECT_TRUE(press("BonusStartButton"));
  EXPECT_FALSE(press("BonusStartButton")) << "the control hides once pressed";
  EXPECT_EQ(started.calls, 1);
}

}  // namespace
