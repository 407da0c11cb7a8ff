/*
 * Checks which setting a level number maps to and that the level, once played, wears its colours.
 * trackSettingOf gives the expected values, playLevel builds the level, and shapeOfLevel reads the
 * renderers back through ReferenceManager.
 */
#include "scenes/prefabs/track_setting.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "hubs/level.h"
#include "hubs/reference_manager.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/gameplay_fixture.h"

namespace {

using TrackSettingTest = GameplayTest;

// Null covers an absent road, shape or renderer alike. The test relies on it, since a setting
// without its own ground has no renderer to find.
const engine::MeshRenderer* shapeOfLevel(const char* name) {
  const engine::GameObject* road = ReferenceManager::instance->level->gameObject().findChild("Road");
  const engine::GameObject* shape = road ? road->findChild(name) : nullptr;
  return shape ? shape->getComponent<engine::MeshRenderer>() : nullptr;
}

// The road a level is played on is the setting's: the same for ten levels, a new
// one on the eleventh, the meadow again after the fifth, bundled and fresh alike.
TEST_F(TrackSettingTest, EveryTenLevelsTheRoadAndGroundChange) {
  struct Case {
    int level;
    std::string setting;
  };
  // Level 35 gives (35 - 1) / 10 = 3, the fourth setting, autumn. Level 51 gives 5, which wraps
  // round five settings to 0, the meadow.
  for (const Case& c : {Case{1, "meadow"}, Case{10, "meadow"}, Case{11, "desert"}, Case{20, "desert"}, Case{21, "snow"},
                        Case{35, "autumn"}, Case{50, "dusk"}, Case{51, "meadow"}, Case{500, "dusk"}}) {
    SCOPED_TRACE(c.level);
    const TrackSetting& setting = trackSettingOf(c.level);
    EXPECT_EQ(setting.name, c.setting);
    playLevel(c.level);
    const engine::MeshRenderer* surface = shapeOfLevel("Surface");
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->material.color, setting.road);
    const engine::MeshRenderer* ground = shapeOfLevel("Ground");
    EXPECT_EQ(ground != nullptr, setting.ground) << "the meadow keeps the world's grass";
    if (ground) {
      EXPECT_EQ(ground->material.color, setting.earth);
    }
  }
  EXPECT_NE(trackSettingOf(10).road, trackSettingOf(11).road);
}

TEST(TrackSetting, AnyStoredLevelHasOne) {
  // INT_MIN is listed because level - 1 would overflow an int there.
  for (const int level : {0, -1, INT_MIN, INT_MAX}) EXPECT_NE(trackSettingOf(level).name, nullptr) << level;
  EXPECT_STREQ(trackSettingOf(0).name, "meadow");
}

}  // namespace
