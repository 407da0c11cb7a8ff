// The desktop program: parses the command line, opens and locks the data folder
// and runs the game. Exit status 0 when the run ended as asked (a stop signal
// included), 1 when the game did not finish, 2 for a bad command line, bad
// content, an unusable data folder or one another copy of the program is using.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "app/build_version.h"
#include "app/data_dir.h"
#include "app/data_dir_lock.h"
#include "app/engine.h"
#include "app/headless_driver.h"
#include "app/layout_trial.h"
#include "app/options.h"
#include "app/stop_signals.h"
#include "app/window_run.h"
#include "autoplay/autoplay_menu_player.h"
#include "autoplay/autoplay_player.h"
#include "platform/content/content_node.h"
#include "scenes/fresh_layout.h"
#include "scenes/game_content.h"
#include "scenes/layout_overview.h"
#include "scenes/level_check.h"
#include "scenes/scene_table.h"

namespace {

// Every path begins in main, which settles the command line first, then the data folder and its
// lock, then the content, and turns each refusal into a message on stderr and an exit status. From
// there control goes either to the level check, which plays each layout in a scratch folder, or to
// run, which builds one engine, registers the scenes and drives it in a window or headless. The
// loaded content stays in main and is passed down by reference, so it outlives the engine and what
// is registered with it. A given seed goes both to the engine and to the content's level seed.
std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

int usageError(const std::string& message) {
  std::fprintf(stderr, "trackfire: %s (see --help)\n", message.c_str());
  return 2;
}

constexpr int kScreenshotFrames = 60;

int runInWindow(engine::Engine& engine, const engine::Options& options, const GameContent& content) {
  engine::WindowRun window;
  window.firstScene = options.scene;
  if (options.overview) {
    // Both the dereference and the index rely on main, which refuses an overview without a layout
    // and sets onlyLayout only after checking it against the number of levels.
    const LevelLayout& layout = content.levels[static_cast<std::size_t>(*content.onlyLayout)];
    const OverviewSize size = overviewSize(layout);
    // Replaces the scene taken from the options above, so it has to come after that assignment.
    window.firstScene = kGameplayScene;
    window.width = size.width;
    window.height = size.height;
    // The capture refers to the element inside content, not to something local to this block, so
    // it is still valid when the window calls this after a frame.
    window.afterFrame = [&layout](engine::World& world) { lookFromAbove(world, layout); };
  }
  window.frameLimit = options.frames;
  window.screenshot = options.screenshot;
  window.click = options.click;
  window.reportFps = options.reportFps;
  window.recordSounds = options.recordSounds;
  // A picture asked for without a frame limit would leave the run open-ended; a limit that was
  // given wins, even one below 60.
  if (!options.screenshot.empty() && !window.frameLimit) window.frameLimit = kScreenshotFrames;
  return engine::runWindow(engine, window);
}

// A fresh folder for the level check's runs, which never touch the player's progress.
std::filesystem::path makeScratchFolder() {
  // mkdtemp overwrites the six X characters in place, so it needs a writable string, and
  // afterwards pattern holds the name of the folder it made.
  std::string pattern = (std::filesystem::temp_directory_path() / "trackfire-check-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

// A sample of the fresh levels past the bundled ones, each at a gun row of its own,
// held to the rules of one layout past the gentle start.
std::vector<RuleBreak> checkFreshLevels(const engine::Options& options, const GameContent& content,
                                        const std::filesystem::path& scratch) {
  // Levels count from 1 and layouts from 0: with 20 bundled layouts the first ten fresh levels are
  // 21 to 30.
  const int bundled = static_cast<int>(content.levels.size());
  std::vector<int> levels;
  for (int k = 1; k <= 10; ++k) levels.push_back(bundled + k);
  // Skips what the first ten already cover: with 95 bundled they reach 105, so 100 is left out and
  // 200, 500 and 1000 are added.
  for (const int far : {100, 200, 500, 1000})
    if (far > bundled + 10) levels.push_back(far);
  std::vector<RuleBreak> breaks;
  for (std::size_t k = 0; k < levels.size(); ++k) {
    // The rows go 0, 13, 26, 39, 12 and so on; 13 and 40 share no factor, so none repeats among at
    // most 14 levels.
    const int level = levels[k], gunRow = static_cast<int>(k * 13 % 40);
    const LevelLayout layout = freshLayout(
        {.level = level, .seed = content.levelSeed, .gunRow = gunRow, .bundled = bundled}, content.gunStats);
    const std::filesystem::path folder = scratch / ("fresh-" + std::to_string(level));
    std::filesystem::create_directory(folder);
    // The run gets the same level, as a zero-based index, and the same gun row as the layout built
    // above, so the report and the rules compare like with like.
    const LayoutRun run = playLayout(
        content, {.layout = level - 1, .seed = options.seed.value_or(1), .gunLevel = gunRow, .dataDir = folder});
    std::printf("%s  gun-row %d\n", reportLine(layout, run).c_str(), gunRow);
    // Output to a pipe or file is buffered in blocks; flushing shows each line as soon as its run
    // ends.
    std::fflush(stdout);
    for (const RuleBreak& broken : checkLayout(layout, static_cast<std::size_t>(level - 1), run))
      breaks.push_back(broken);
  }
  return breaks;
}

// --check-levels: one report line per layout on stdout, each broken rule on stderr; 2 when any.
int checkLevels(const engine::Options& options, const GameContent& content) {
  const std::filesystem::path scratch = makeScratchFolder();
  if (scratch.empty()) {
    std::fprintf(stderr, "trackfire: cannot make a folder for the level check's runs\n");
    return 1;
  }
  // Filled in the order of content.levels, so runs[i] belongs to levels[i] when both go to
  // checkLayouts.
  std::vector<LayoutRun> runs;
  for (int layout = 0; layout < static_cast<int>(content.levels.size()); ++layout) {
    const std::filesystem::path folder = scratch / std::to_string(layout);
    std::filesystem::create_directory(folder);
    // Without a given seed each check uses 1, not the clock, so that repeated checks start alike.
    runs.push_back(playLayout(content, {.layout = layout, .seed = options.seed.value_or(1), .dataDir = folder}));
    std::printf("%s\n", reportLine(content.levels[static_cast<std::size_t>(layout)], runs.back()).c_str());
    std::fflush(stdout);
  }
  std::vector<RuleBreak> breaks = checkLayouts(content.levels, runs);
  for (const RuleBreak& broken : checkFreshLevels(options, content, scratch)) breaks.push_back(broken);
  // With an error code remove_all reports a failure instead of throwing, so a failed clean-up
  // cannot hide the result of the check.
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
  for (const RuleBreak& broken : breaks) std::fprintf(stderr, "trackfire: %s\n", describe(broken).c_str());
  return breaks.empty() ? 0 : 2;
}

// The seed is chosen here when none was given, so that the start-up line can name it.
int run(engine::Options options, const GameContent& content) {
  // Has to precede the engine, which is built from these options. A clock seed does not reach
  // content.levelSeed, which main has already settled.
  if (!options.seed) options.seed = engine::Random::clockSeed();
  engine::Engine engine(options);
  engine.log.info(std::string("trackfire ") + engine::buildVersion() + " (commit " + engine::buildCommit() +
                  "): data folder " + options.dataDir.string() + ", content folder " + options.contentDir.string() +
                  ", seed " + std::to_string(*options.seed));
  registerScenes(engine.world, content);
  if (!options.headless) return runInWindow(engine, options, content);
  AutoplayPlayer* player = nullptr;
  if (options.levels > 0) {
    player = &addAutoplayPlayer(engine.world, options.levels, [](const std::string& line) {
      std::fputs((line + "\n").c_str(), stdout);
      std::fflush(stdout);
    });
    playMenuWith(*player);
  }
  engine::HeadlessRun headless;
  headless.firstScene = options.scene;
  // With no levels to play there is no autoplay player, so reaching the main menu is the goal of
  // the run.
  if (options.levels == 0) headless.stopAtScene = kMainMenuScene;
  const double playerSeconds = AutoplayPlayer::secondsAtMost(options.levels);
  // Only ever raises the limit: 600 player seconds at 0.25 seconds a frame would need 2400 frames,
  // and a larger default would stand.
  headless.frameLimit = std::max(headless.frameLimit, static_cast<std::int64_t>(playerSeconds / headless.frameSeconds));
  // A given limit replaces the computed one even when lower, and reaching it then counts as a
  // normal end below.
  if (options.frames) headless.frameLimit = *options.frames;
  const engine::RunEnd end = engine::runHeadless(engine, headless);
  // Tested before the player's result, so a stopped run gives 0 whatever the player had managed.
  if (end == engine::RunEnd::Signalled) return 0;
  if (end == engine::RunEnd::FrameLimit && !options.frames) {
    engine.log.error("the game did not finish within " + std::to_string(headless.frameLimit) + " frames");
    return 1;
  }
  return player && player->failed() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  engine::StopSignals::install();  // first, so that a signal during start-up is a request to stop too
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const engine::OptionDefaults defaults{TRACKFIRE_DATA_DIR, environment("XDG_DATA_HOME"), environment("HOME")};
  const engine::ParsedOptions parsed = engine::parseOptions(args, defaults);
  if (!parsed.ok()) return usageError(parsed.error);
  // Help and version are answered before anything on disk is touched.
  if (parsed.options.help) {
    std::fputs(engine::optionsHelp().c_str(), stdout);
    return 0;
  }
  if (parsed.options.version) {
    std::printf("trackfire %s (commit %s)\n", engine::buildVersion(), engine::buildCommit());
    return 0;
  }
  // Tests whether a layout was given, not its number, so layout 0 is accepted.
  if (parsed.options.overview && (parsed.options.screenshot.empty() || !parsed.options.layout))
    return usageError("--overview draws one layout into a picture: give --screenshot FILE and --layout I");
  if (std::string why = engine::createDataDir(parsed.options.dataDir); !why.empty()) {
    std::fprintf(stderr, "trackfire: cannot create the data folder %s: %s\n", parsed.options.dataDir.c_str(),
                 why.c_str());
    return 2;
  }
  // Declared outside the try block so that it lives until main returns, covering the whole run.
  std::optional<engine::DataDirLock> lock;  // the level check plays in folders of its own
  if (!parsed.options.checkLevels && lock.emplace(parsed.options.dataDir).refused()) {
    std::fprintf(stderr, "trackfire: %s\n", lock->refusal().c_str());
    return 2;
  }
  try {
    GameContent content = loadGameContent(parsed.options.contentDir);
    content.levelSeed = parsed.options.seed.value_or(content.levelSeed);
    if (const std::optional<int> layout = parsed.options.layout) {
      // Can be checked only now, as the count comes from the content: with 20 layouts 19 passes
      // and 20 is refused.
      if (*layout >= static_cast<int>(content.levels.size()))
        return usageError("--layout " + std::to_string(*layout) + ": the content has " +
                          std::to_string(content.levels.size()) + " layouts (0 to " +
                          std::to_string(content.levels.size() - 1) + ")");
      content.onlyLayout = layout;
    }
    if (parsed.options.checkLevels) return checkLevels(parsed.options, content);
    return run(parsed.options, content);
  } catch (const engine::ContentError& error) {
    std::fprintf(stderr, "trackfire: %s\n", error.what());
    return 2;
  }
}
