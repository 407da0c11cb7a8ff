#include <gtest/gtest.h>

#include "flow/player_pref_manager.h"
#include "flow/reference_manager.h"
#include "scenes/prefabs/physics_gameplay_fixture.h"

namespace {

// Every bundled layout, played by the real rig of scene 2 that nobody steers:
// it must shoot or run its way through whatever stands on the track and reach
// the end of the level.
class BundledLayoutRun : public PhysicsGameplayTest, public ::testing::WithParamInterface<int> {
 protected:
  static constexpr int kOrderedLayouts = 10;  // levels 1 to 10 play layouts 0 to 9; later ones are drawn

  // Loads scene 2 on the given layout; the drawn ones come up for some seed.
  void playLayout(int layout) {
    if (layout < kOrderedLayouts) {
      playLevel(layout + 1);
      return;
    }
    for (std::uint64_t seed = 1; seed < 200 && ReferenceManager::gameIndex != layout; ++seed) {
      random.seed(seed);
      playLevel(kOrderedLayouts + 1);
    }
  }
};

TEST_P(BundledLayoutRun, TheRigReachesTheEndOfTheLevel) {
  const int layout = GetParam();
  playLayout(layout);
  ASSERT_EQ(ReferenceManager::gameIndex, layout);
  const int level = PlayerPrefManager::GetLevel();
  ASSERT_TRUE(press("StartButton"));
  for (int f = 0; f < 60 * 90 && PlayerPrefManager::GetLevel() == level; ++f) frame();
  EXPECT_EQ(PlayerPrefManager::GetLevel(), level + 1) << "the level was completed";
}

INSTANTIATE_TEST_SUITE_P(Layouts, BundledLayoutRun, ::testing::Range(0, 12));

}  // namespace
