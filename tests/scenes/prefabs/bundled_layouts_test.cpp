#include <gtest/gtest.h>

#include "flow/player_pref_manager.h"
#include "flow/reference_manager.h"
#include "scenes/prefabs/physics_gameplay_fixture.h"
#include "support/gate_pairs.h"

namespace {

// Every bundled layout, played by the real rig of scene 2 that nobody steers:
// it must shoot or run its way through whatever stands on the track, reach the
// end of the level, and, running straight, go through no two gates of a pair.
class BundledLayoutRun : public PhysicsGameplayTest, public ::testing::WithParamInterface<int> {};

TEST_P(BundledLayoutRun, TheRigRunningStraightReachesTheEndAndTakesAtMostOneGateOfAPair) {
  const int layout = GetParam();
  if (static_cast<std::size_t>(layout) >= content.levels.size()) GTEST_SKIP() << "fewer bundled layouts";
  content.onlyLayout = layout;
  playLevel(1);
  ASSERT_EQ(ReferenceManager::gameIndex, layout);
  ASSERT_TRUE(press("StartButton"));
  for (int f = 0; f < 60 * 90 && PlayerPrefManager::GetLevel() == 1; ++f) frame();
  EXPECT_EQ(PlayerPrefManager::GetLevel(), 2) << "the level was completed";
  EXPECT_EQ(gatePairsBothEntered(world), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Layouts, BundledLayoutRun, ::testing::Range(0, 30));

}  // namespace
