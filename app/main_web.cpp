// The browser program: reads the page's options (the same ones as the desktop's
// command line, from the page address), loads the packed content and hands the
// game to the browser's frame loop. main() returns at once; the game lives on.

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/browser_run.h"
#include "app/engine.h"
#include "app/options.h"
#include "platform/content/content_node.h"
#include "scenes/game_content.h"
#include "scenes/scene_table.h"

namespace {

// The content and the Engine the scenes were registered against, owned together.
struct Game {
  Game(const engine::Options& options, GameContent loaded) : content(std::move(loaded)), engine(options) {
    registerScenes(engine.world, content);
  }
  GameContent content;
  engine::Engine engine;
};

engine::WindowRun windowRun(const engine::Options& options) {
  engine::WindowRun run;
  run.firstScene = options.scene;
  run.frameLimit = options.frames;
  run.screenshot = options.screenshot;
  run.click = options.click;
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const engine::ParsedOptions parsed = engine::parseOptions(args, {TRACKFIRE_DATA_DIR, "", "/home/web_user"});
  if (!parsed.ok()) {
    std::fprintf(stderr, "trackfire: %s\n", parsed.error.c_str());
    return 2;
  }
  try {
    auto game = std::make_shared<Game>(parsed.options, loadGameContent(parsed.options.contentDir));
    engine::Engine& engine = game->engine;
    return engine::runBrowser(engine, windowRun(parsed.options), std::move(game)) ? 0 : 1;
  } catch (const engine::ContentError& error) {
    std::fprintf(stderr, "trackfire: %s\n", error.what());
    return 2;
  }
}
