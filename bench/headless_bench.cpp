// One whole level run headless, the way `trackfire --headless --levels 1` runs
// it: splash, menu, a level played by the autoplay player, its reward and the
// way back to the menu. The "speedup" counter is game time over wall time; the
// budget is at least 500.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "app/engine.h"
#include "app/headless_driver.h"
#include "autoplay/autoplay_player.h"
#include "hubs/player_pref_manager.h"
#include "scenes/game_content.h"
#include "scenes/scene_table.h"

namespace {

namespace fs = std::filesystem;

constexpr int kBenchLevel = 8;  // layout 7: add-gun gates and a gun table, one of the longest

// The program's log goes to stderr; it is silenced while a run lasts so the report stays readable.
class QuietStderr {
 public:
  QuietStderr() : saved_(dup(STDERR_FILENO)) {
    std::fflush(stderr);
    if (std::FILE* null = std::fopen("/dev/null", "w")) {
      dup2(fileno(null), STDERR_FILENO);
      std::fclose(null);
    }
  }
  ~QuietStderr() {
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_;
};

void BM_HeadlessLevel(benchmark::State& state) {
  const GameContent content = loadGameContent(TRACKFIRE_DATA_DIR);
  const fs::path data = fs::temp_directory_path() / ("trackfire-bench-" + std::to_string(getpid()));
  fs::create_directories(data);
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    QuietStderr quiet;
    engine::Options options;
    options.headless = true;
    options.dataDir = data;
    options.seed = 1;
    options.levels = 1;
    std::optional<engine::Engine> program(std::in_place, options);
    registerScenes(program->world, content);
    PlayerPrefManager::setLevel(kBenchLevel);
    addAutoplayPlayer(program->world, 1, {});
    state.ResumeTiming();

    const auto began = std::chrono::steady_clock::now();
    const engine::RunEnd end = engine::runHeadless(*program, {});
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    gameSeconds += program->world.clock().time;
    if (end != engine::RunEnd::QuitRequested) state.SkipWithError("the player did not finish the level");

    state.PauseTiming();  // the Engine's teardown and save are not part of the run
    program.reset();
    state.ResumeTiming();
  }
  state.counters["speedup"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
  state.counters["game_seconds"] = gameSeconds / static_cast<double>(state.iterations());
  fs::remove_all(data);
}
BENCHMARK(BM_HeadlessLevel)->Unit(benchmark::kMillisecond);

}  // namespace
