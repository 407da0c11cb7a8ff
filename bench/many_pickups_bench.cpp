// A level strewn with 1,000, 5,000 or 20,000 cash pickups along its whole track,
// played headless by the autoplay player. The time is the level's CPU per game
// second (its frames alone, not the splash, the menu or the reward's hand-over):
// it should grow with the pickups the level holds, not with their square.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "app/engine.h"
#include "app/headless_driver.h"
#include "autoplay/autoplay_player.h"
#include "hubs/level.h"
#include "hubs/reference_manager.h"
#include "hubs/scene_index.h"
#include "scenes/game_content.h"
#include "scenes/scene_table.h"

namespace {

namespace fs = std::filesystem;

constexpr int kAcross = 6;  // pickups in a row across the track

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The first layout with `count` cash pickups in rows of six from the spawn point to the finish.
GameContent contentWithPickups(int count) {
  GameContent content = loadGameContent(TRACKFIRE_DATA_DIR);
  content.onlyLayout = 0;
  LevelLayout& layout = content.levels.at(0);
  const auto cash = std::find_if(layout.objects.begin(), layout.objects.end(),
                                 [](const PlacedObject& object) { return object.kind == "Cash"; });
  const PlacedObject pickup = *cash;
  const float from = layout.spawnPosition.z + 5.0f, to = layout.lastPoint.z - 5.0f;
  const int rows = (count + kAcross - 1) / kAcross;
  for (int i = 0; i < count; ++i) {
    const int column = i % kAcross, row = i / kAcross;
    PlacedObject copy = pickup;
    copy.position = {-1.5f + 0.6f * static_cast<float>(column), 0.0f,
                     from + (to - from) * static_cast<float>(row) / static_cast<float>(rows)};
    layout.objects.push_back(copy);
  }
  return content;
}

void BM_ManyPickups(benchmark::State& state) {
  const GameContent content = contentWithPickups(static_cast<int>(state.range(0)));
  const fs::path data = fs::temp_directory_path() / ("trackfire-pickups-" + std::to_string(getpid()));
  for (auto _ : state) {
    fs::remove_all(data);
    fs::create_directories(data);
    engine::Options options;
    options.headless = true;
    options.dataDir = data;
    options.seed = 5;
    options.levels = 1;
    double levelCpu = 0.0, levelGame = 0.0;
    {
      engine::Engine program(options, false);
      registerScenes(program.world, content);
      addAutoplayPlayer(program.world, 1, {});
      engine::HeadlessRun run;
      run.frameLimit = static_cast<std::int64_t>(AutoplayPlayer::secondsAtMost(1) / run.frameSeconds);
      double before = cpuSeconds();
      run.afterFrame = [&](engine::World& world) {
        const double now = cpuSeconds();
        if (world.activeScene() == kGameplayScene) levelCpu += now - before, levelGame += run.frameSeconds;
        before = now;
      };
      if (engine::runHeadless(program, run) != engine::RunEnd::QuitRequested)
        state.SkipWithError("the player did not finish the level");
    }
    ReferenceManager::gameIndex = 1;  // the run-wide values a level sets
    Level::AddGunOnBullet = 0;
    state.SetIterationTime(levelGame > 0.0 ? levelCpu / levelGame : 0.0);
    state.counters["level_seconds"] = levelGame;
  }
  fs::remove_all(data);
}
BENCHMARK(BM_ManyPickups)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
