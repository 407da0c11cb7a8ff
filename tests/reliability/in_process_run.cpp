/*
 * Turns a command line into a headless run inside the calling test. The options are parsed and the
 * data folder made first; then the content is loaded and an engine built, wired, given its scenes
 * and an autoplay player, and run. Level lines arrive through the player's callback during play,
 * while error lines are copied from the log afterwards.
 */
#include "reliability/in_process_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "app/data_dir.h"
#include "app/headless_driver.h"
#include "autoplay/autoplay_menu_player.h"
#include "autoplay/autoplay_player.h"
#include "scenes/game_content.h"
#include "scenes/scene_table.h"

InProcessRun playInProcess(const std::vector<std::string>& args, const std::function<void(engine::Engine&)>& wire) {
  const std::vector<std::string_view> views(args.begin(), args.end());
  const engine::ParsedOptions parsed = engine::parseOptions(views, {TRACKFIRE_DATA_DIR, "", ""});
  InProcessRun run;
  EXPECT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(engine::createDataDir(parsed.options.dataDir), "");
  const engine::Options& options = parsed.options;
  const GameContent content = loadGameContent(options.contentDir);
  {
    engine::Engine engine(options, false);
    if (wire) wire(engine);
    registerScenes(engine.world, content);
    AutoplayPlayer* player = &addAutoplayPlayer(engine.world, options.levels,
                                                [&run](const std::string& line) { run.levelLines.push_back(line); });
    playMenuWith(*player);
    engine::HeadlessRun headless;
    // The longest play time in seconds, divided by the seconds a frame lasts, gives frames; max
    // can only raise the default limit.
    headless.frameLimit =
        std::max(headless.frameLimit, static_cast<std::int64_t>(AutoplayPlayer::secondsAtMost(options.levels) /
                                                                static_cast<double>(headless.frameSeconds)));
    const engine::RunEnd end = engine::runHeadless(engine, headless);
    run.finished = end == engine::RunEnd::QuitRequested && !player->failed();
    // Copied inside the block, as the log goes with the engine.
    for (const engine::LogLine& line : engine.log.lines())
      if (line.level == engine::LogLevel::Error) run.errors.push_back(line.text);
  }
  return run;
}
