#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "hubs/player_pref_manager.h"
#include "hubs/reference_manager.h"
#include "scenes/prefabs/physics_gameplay_fixture.h"
#include "support/gate_pairs.h"

namespace {

enum class Steer { Straight, Left, Right };

// Every bundled layout, played by the real rig of scene 2: it must shoot or run
// its way through whatever stands on the track and reach the end of the level.
// Running straight it goes between the gates of a pair; held to one side it goes
// through the gate on that side of every pair, and never the other.
class BundledLayoutRun : public PhysicsGameplayTest, public ::testing::WithParamInterface<std::tuple<int, Steer>> {};

TEST_P(BundledLayoutRun, TheRigReachesTheEndTakingOnlyTheGateOfAPairOnItsSide) {
  const auto [layout, steer] = GetParam();
  if (static_cast<std::size_t>(layout) >= content.levels.size()) GTEST_SKIP() << "fewer bundled layouts";
  content.onlyLayout = layout;
  playLevel(1);
  ASSERT_EQ(ReferenceManager::gameIndex, layout);
  ASSERT_TRUE(press("StartButton"));
  if (steer != Steer::Straight) input.setKey(steer == Steer::Left ? engine::Key::Left : engine::Key::Right, true);
  for (int f = 0; f < 60 * 90 && PlayerPrefManager::getLevel() == 1; ++f) frame();
  EXPECT_EQ(PlayerPrefManager::getLevel(), 2) << "layout " << layout << " was completed";
  for (const GatePair& pair : gatePairs(world)) {
    SCOPED_TRACE(pair.line());
    EXPECT_EQ(pair.leftEntered, steer == Steer::Left);
    EXPECT_EQ(pair.rightEntered, steer == Steer::Right);
  }
}

std::string runName(const ::testing::TestParamInfo<std::tuple<int, Steer>>& info) {
  const char* const steer[] = {"Straight", "Left", "Right"};
  return "Layout" + std::to_string(std::get<0>(info.param) + 1) + steer[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Layouts, BundledLayoutRun,
                         ::testing::Combine(::testing::Range(0, 30),
                                            ::testing::Values(Steer::Straight, Steer::Left, Steer::Right)),
                         runName);

}  // namespace
