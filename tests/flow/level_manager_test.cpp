/*
 * Checks which layout a stored level number leads to, and that the rig is set up for it. Most
 * tests store a number through playLevel and then read the outcome from ReferenceManager: the game
 * index, the placed Level and the rig's SplineMove. A level number counts from 1 and a layout
 * index from 0, so level L plays layout L - 1, both inside the bundled list and past it. The last
 * test builds its own small scene instead, to give LevelManager lists that the bundled content
 * does not have.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "flow/level_manager.h"
#include "hubs/level.h"
#include "hubs/player_pref_manager.h"
#include "hubs/reference_manager.h"
#include "rig/spline_move.h"
#include "scenes/gameplay_fixture.h"

namespace {

using LevelManagerTest = GameplayTest;

// Turns an index counted from 0 into a two-digit name counted from 1: 8 gives "level09" and 9
// gives "level10".
std::string layoutName(int index) { return (index < 9 ? "level0" : "level") + std::to_string(index + 1); }

TEST_F(LevelManagerTest, OrderedLevelsPlayTheirOwnLayoutWithTheRigOnItsSpawnPoint) {
  const int bundled = static_cast<int>(content.levels.size());
  struct Case {
    int storedLevel, layout;
  };
  // The last two rows are worked out from the number of bundled layouts, so they stay on the end
  // of the list when layouts are added.
  for (const Case c : std::vector<Case>{{1, 0}, {2, 1}, {7, 6}, {bundled - 1, bundled - 2}, {bundled, bundled - 1}}) {
    SCOPED_TRACE(c.storedLevel);
    // Without this, a line logged for an earlier row could satisfy the search below.
    log.clear();
    playLevel(c.storedLevel);
    EXPECT_EQ(ReferenceManager::gameIndex, c.layout);
    // For stored level 7 the line is "6 = this one = 6".
    const std::string line = std::to_string(c.layout) + " = this one = " + std::to_string(c.layout);
    EXPECT_TRUE(log.contains(line)) << line;
    const Level* level = ReferenceManager::instance->level.get();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->gameObject().name(), layoutName(c.layout));
    EXPECT_FALSE(level->gameObject().isTemplate());
    // With a spawn point at the origin, the comparison below could pass for a rig that was never
    // moved.
    EXPECT_NE(level->spawnPosition->position(), engine::Vec3(0.0f));
    const SplineMove& mover = *ReferenceManager::instance->splineMove;
    EXPECT_EQ(mover.gameObject().position(), level->spawnPosition->position());
    EXPECT_EQ(mover.lastPoint, level->lastPoint) << "the rig runs to this layout's end";
    EXPECT_EQ(Level::AddGunOnBullet, 6);
  }
}

// Past the bundled layouts every level is built for its number: counted on as
// layout L - 1, never one met before, the same again when the level is replayed.
TEST_F(LevelManagerTest, LevelsPastTheBundledOnesPlayAFreshLayoutOfTheirOwn) {
  const int bundled = static_cast<int>(content.levels.size());
  std::map<std::string, int> seen;  // signature -> level
  for (const int storedLevel : {bundled + 1, bundled + 2, bundled + 3, bundled + 4, bundled + 5, 500, 501}) {
    SCOPED_TRACE(storedLevel);
    playLevel(storedLevel);
    EXPECT_EQ(ReferenceManager::gameIndex, storedLevel - 1);
    const Level* level = ReferenceManager::instance->level.get();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->gameObject().name(), "fresh level " + std::to_string(storedLevel));
    const SplineMove& mover = *ReferenceManager::instance->splineMove;
    EXPECT_EQ(mover.gameObject().position(), level->spawnPosition->position());
    EXPECT_EQ(mover.lastPoint, level->lastPoint);
    EXPECT_GT(level->currentLevelCashReward, 0);
    // emplace keeps the earlier entry when the signature is already there and returns it, so the
    // message can name both levels that share a layout.
    const auto [where, fresh] = seen.emplace(level->signature, storedLevel);
    EXPECT_TRUE(fresh) << "level " << storedLevel << " repeats level " << where->second << ": " << level->signature;
  }
  // The loop ends on level 501, so this is the signature of that level; the replay below has to
  // use the last number of the list.
  const std::string first = ReferenceManager::instance->level->signature;
  playLevel(501);
  EXPECT_EQ(ReferenceManager::instance->level->signature, first) << "a level replayed is the same level";
  EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

TEST_F(LevelManagerTest, AStoredLevelBelowOnePlaysTheFirstLayout) {
  for (int stored : {0, -7}) {
    playLevel(stored);
    EXPECT_EQ(ReferenceManager::gameIndex, 0);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    // Each stored value must log exactly one error, so the count starts again from zero for the
    // next one.
    log.clear();
  }
}

TEST_F(LevelManagerTest, ALevelPastTheListWithNoFreshLayoutOrAnEmptyEntryPlacesNoLayout) {
  struct Case {
    int layouts;
    bool emptyEntry;
  };
  // Level 7 lies past a list of three and logs one error. Level 2 is inside a list of six, but its
  // entry is an empty builder, which places nothing and logs nothing.
  for (const Case c : std::vector<Case>{{3, false}, {6, true}}) {
    SCOPED_TRACE(c.layouts);
    loadScene(9, [&](engine::World& w) {
      w.create("ReferenceManager").addComponent<ReferenceManager>();
      LevelManager& levels = w.create("LevelManager").addComponent<LevelManager>();
      for (int i = 0; i < c.layouts; ++i)
        levels.layouts.push_back(c.emptyEntry ? LevelManager::LayoutBuilder{}
                                              : [](engine::World& scene, int) -> engine::GameObject& {
          return scene.createTemplate("layout").addComponent<Level>().gameObject();
        });
    });
    PlayerPrefManager::setLevel(c.emptyEntry ? 2 : 7);
    // Only what frame() logs is counted, not the messages of setting up the scene.
    log.clear();
    frame();
    EXPECT_FALSE(ReferenceManager::instance->level);
    EXPECT_EQ(log.count(engine::LogLevel::Error), c.emptyEntry ? 0 : 1);
  }
}

}  // namespace
