// A level strewn with thousands of pickups: the whole program in-process on a
// real progress file, the autoplay player running the level. Each pickup asks
// for a save; the store writes at most once a frame, and what a frame collected
// is on disk when that frame ends (a kill after it keeps the cash).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/engine.h"
#include "app/headless_driver.h"
#include "autoplay/autoplay_player.h"
#include "hubs/level.h"
#include "hubs/player_pref_manager.h"
#include "hubs/reference_manager.h"
#include "scenes/game_content.h"
#include "scenes/scene_table.h"
#include "support/sqlite_file.h"
#include "support/temp_dir.h"

namespace {

constexpr int kPickups = 3000;
constexpr int kCashPerPickup = 50;

// The first layout with a block of cash pickups on the rig's way, a few dozen
// of them within reach of every frame.
GameContent contentWithManyPickups() {
  GameContent content = loadGameContent(TRACKFIRE_SOURCE_DIR "/data");
  content.onlyLayout = 0;
  LevelLayout& layout = content.levels.at(0);
  const auto cash = std::find_if(layout.objects.begin(), layout.objects.end(),
                                 [](const PlacedObject& object) { return object.kind == "Cash"; });
  EXPECT_NE(cash, layout.objects.end());
  const PlacedObject pickup = *cash;
  constexpr int kAcross = 6;
  for (int i = 0; i < kPickups; ++i) {
    const int column = i % kAcross, row = i / kAcross;
    PlacedObject copy = pickup;
    copy.position = {-0.75f + 0.3f * static_cast<float>(column), 0.0f,
                     layout.spawnPosition.z + 8.0f + 0.01f * static_cast<float>(row)};
    layout.objects.push_back(copy);
  }
  return content;
}

struct ManyPickups : ::testing::Test {
  ~ManyPickups() override {  // puts back the run-wide values a level sets
    ReferenceManager::gameIndex = 1;
    Level::AddGunOnBullet = 0;
  }
  TempDir data;
};

TEST_F(ManyPickups, CostAtMostOneWriteAFrameAndEachFrameEndsWithItsCashOnDisk) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "it counts writes to the file, not memory, and takes minutes there: the plain build runs it";
#endif
  const GameContent content = contentWithManyPickups();
  engine::Options options;
  options.headless = true;
  options.dataDir = data.path();
  options.seed = 5;
  options.levels = 1;
  engine::Engine engine(options, false);
  registerScenes(engine.world, content);
  addAutoplayPlayer(engine.world, 1, [](const std::string&) {});

  int cashBefore = -1, mostPickupsInAFrame = 0, framesWithCashOffDisk = 0, framesWithTwoWrites = 0;
  int writesBefore = engine.frameSaves.writes();
  engine::HeadlessRun run;
  run.frameLimit = static_cast<std::int64_t>(AutoplayPlayer::secondsAtMost(1) / run.frameSeconds);
  run.afterFrame = [&](engine::World& world) {
    const int writes = engine.frameSaves.writes();
    framesWithTwoWrites += writes - writesBefore > 1;
    writesBefore = writes;
    if (world.activeScene() != kGameplayScene) return;
    const int cash = PlayerPrefManager::getCash();
    if (cashBefore >= 0 && cash != cashBefore) {
      mostPickupsInAFrame = std::max(mostPickupsInAFrame, (cash - cashBefore) / kCashPerPickup);
      framesWithCashOffDisk += storedRows(data / "progress.db").at("Cash") != cash;
    }
    cashBefore = cash;
  };
  ASSERT_EQ(engine::runHeadless(engine, run), engine::RunEnd::QuitRequested);

  EXPECT_EQ(framesWithTwoWrites, 0);
  EXPECT_EQ(framesWithCashOffDisk, 0);
  EXPECT_GT(mostPickupsInAFrame, 10) << "the rig must take many pickups in one frame for the frame to coalesce them";
  EXPECT_GE(cashBefore, kPickups / 2 * kCashPerPickup) << "the rig ran through the block";
}

}  // namespace
