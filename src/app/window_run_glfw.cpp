// The desktop's runWindow: a GLFW window and the native loop around WindowLoop::frame().

#include <cstdio>
#include <fstream>
#include <optional>

#include "app/frame_systems.h"
#include "app/pause_rules.h"
#include "app/window_run.h"
#include "platform/app/window_glfw.h"
#include "platform/audio/sound_record.h"
#include "platform/ui/ad_overlay.h"
#include "platform/ui/pause_screen.h"

namespace engine {

// Builds the front end from the window down, joins it to the World, then loads the scene and
// loops. Locals are destroyed in reverse, so systems takes the parts out of the World before they
// are gone; keep it declared after them.
int runWindow(Engine& engine, const WindowRun& run) {
  std::string error;
  const WindowSettings settings{run.width, run.height, run.screenshot.empty()};
  std::unique_ptr<GlfwWindow> window = GlfwWindow::open(settings, engine.input, error);
  if (!window) {
    engine.log.error(error);
    return 1;
  }
  Renderer renderer(engine.world);
  if (std::string why = renderer.init(); !why.empty()) {
    engine.log.error("cannot start the renderer: " + why);
    return 1;
  }
  UiClicks clicks(engine.world, engine.input);
  AdOverlay adOverlay(engine.world, engine.ads, engine.input);
  PauseScreen pause(engine.world, engine.ads, engine.input, gamePauseRules(engine.world));
  window->onAppState([&engine, &pause](bool foreground) {
    pause.setForeground(foreground);
    engine.ads.notifyAppState(foreground ? AppState::Foreground : AppState::Background);
  });
  OpenAlOutput audio(engine.world, engine.log);
  if (run.screenshot.empty()) audio.open();  // a picture needs no sound
  const FrameSystems systems(
      engine, {.clicks = &clicks, .adOverlay = &adOverlay, .pause = &pause, .renderer = &renderer, .audio = &audio});
  std::ofstream soundFile;
  std::optional<SoundRecord> sounds;
  if (!run.recordSounds.empty()) {
    soundFile.open(run.recordSounds);
    if (!soundFile) engine.log.error("cannot write the sound record " + run.recordSounds.string());
    sounds.emplace(engine.world, soundFile);
    // Joins after the FrameSystems, which does not know of it, so it has to be removed by hand
    // below before sounds is destroyed.
    engine.world.addSystem(*sounds);
  }
  engine.world.loadSceneNow(run.firstScene);
  // Made after the scene has loaded, because the constructor reads the clock that the first
  // frame's length is measured from; made earlier, the load would count in that length.
  WindowLoop loop(engine, *window, renderer, run);
  while (loop.frame()) {
  }
  if (sounds) engine.world.removeSystem(*sounds);
  if (run.reportFps) std::fprintf(stderr, "%s\n", loop.stats().line().c_str());
  // The loop sets failed() only when the screenshot could not be written.
  return loop.failed() ? 1 : 0;
}

}  // namespace engine
