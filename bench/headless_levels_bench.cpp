// The program itself, `trackfire --headless --levels 50` in a fresh data folder,
// start-up and saves included. The time is the wall time of the whole run; the
// "speedup" counter is the game time its level lines report (their "seconds")
// over that wall time.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kLevels = 50;

// The sum of the "seconds" of the level lines on the program's output; -1 when it failed.
double runProgram(const fs::path& data) {
  const std::string command = std::string("'") + TRACKFIRE_BINARY + "' --headless --levels " + std::to_string(kLevels) +
                              " --data-dir '" + data.string() + "' 2>/dev/null";
  std::FILE* program = popen(command.c_str(), "r");
  if (!program) return -1.0;
  double seconds = 0.0;
  int lines = 0;
  char line[1024];
  while (std::fgets(line, sizeof line, program)) {
    if (const char* field = std::strstr(line, "\"seconds\":")) {
      seconds += std::strtod(field + std::strlen("\"seconds\":"), nullptr);
      ++lines;
    }
  }
  const int status = pclose(program);
  return status == 0 && lines == kLevels ? seconds : -1.0;
}

void BM_Headless50Levels(benchmark::State& state) {
  const fs::path data = fs::temp_directory_path() / ("trackfire-levels-" + std::to_string(getpid()));
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  for (auto _ : state) {
    fs::remove_all(data);
    const auto began = std::chrono::steady_clock::now();
    const double seconds = runProgram(data);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    state.SetIterationTime(wall);
    if (seconds < 0.0) {
      state.SkipWithError("the program did not play its 50 levels");
      break;
    }
    gameSeconds += seconds;
    wallSeconds += wall;
  }
  state.counters["speedup"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
  state.counters["game_seconds"] = gameSeconds / static_cast<double>(state.iterations());
  fs::remove_all(data);
}
BENCHMARK(BM_Headless50Levels)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
