/*
 * Checks level layouts at two stages: as data read from the bundled files, and as the template
 * object built from one small layout written inline.
 */
#include <gtest/gtest.h>

#include "hubs/level.h"
#include "scenes/content_dir.h"
#include "scenes/game_content.h"
#include "scenes/layout_prefab.h"
#include "support/game_test.h"

namespace {

using LevelLayouts = GameTest;

TEST_F(LevelLayouts, BundledLayoutsEachEndWithAFinishBetweenSpawnAndTrackEnd) {
  const GameContent content = loadGameContent(TRACKFIRE_SOURCE_DIR "/data");
  // Guards the loop below, which would pass without checking anything if no layouts were loaded.
  ASSERT_GE(content.levels.size(), 12u);
  for (const LevelLayout& layout : content.levels) {
    SCOPED_TRACE(layout.file);
    int finishes = 0;
    for (const PlacedObject& placed : layout.objects) {
      // Either kind counts as a finish, so a layout holding one of each would fail with a count of
      // 2.
      if (placed.kind != "FinishPoint" && placed.kind != "FinalTrigger") continue;
      ++finishes;
      EXPECT_GT(placed.position.z, layout.spawnPosition.z);
      EXPECT_LE(placed.position.z, layout.lastPoint.z) << "the rig must reach the finish before the track ends";
    }
    EXPECT_EQ(finishes, 1);
    EXPECT_GT(layout.currentLevelCashReward, 0);
  }
}

TEST_F(LevelLayouts, TemplateCarriesTheLevelItsPointsAndItsObjects) {
  // The three rewards have different values, 120, 3 and 1, so a mix-up between fields would show.
  const engine::ContentNode file = engine::ContentNode::parse(R"({
    "SpawnPosition": [1, 0, 2], "LastPoint": [0, 0, 90],
    "Current_Level_CashReward": 120, "Current_Level_DiamondReward": 3, "Current_Level_GiftReward": 1,
    "objects": [{"kind": "FinishPoint", "position": [0, 0, 85]}]})",
                                                              "levels/level03.json");
  engine::GameObject& root = buildLayoutTemplate(world, readLevelLayout(file));

  EXPECT_TRUE(root.isTemplate());
  // The name comes from the file path without its folder and extension: "levels/level03.json"
  // gives "level03".
  EXPECT_EQ(root.name(), "level03");
  const Level& level = *root.getComponent<Level>();
  EXPECT_EQ(level.spawnPosition->position(), engine::Vec3(1, 0, 2));
  EXPECT_EQ(level.lastPoint->position(), engine::Vec3(0, 0, 90));
  EXPECT_EQ(level.currentLevelCashReward, 120);
  EXPECT_EQ(level.currentLevelDiamondReward, 3);
  EXPECT_EQ(level.currentLevelGiftReward, 1);
  ASSERT_NE(root.findChild("FinishPoint"), nullptr);
  EXPECT_EQ(root.findChild("FinishPoint")->position(), engine::Vec3(0, 0, 85));
  // The same object was just found through the template's root, so a null here means that the
  // world's search skips templates, not that the finish is absent.
  EXPECT_EQ(world.find("FinishPoint"), nullptr) << "a template is not part of the scene";
}

}  // namespace
