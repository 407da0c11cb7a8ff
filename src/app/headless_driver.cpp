/*
 * Steps the world at a fixed frame time with pointer clicks as its whole front end, and checks
 * after each step whether the run is over; the first check that matches gives the RunEnd.
 */
#include "app/headless_driver.h"

#include "app/frame_systems.h"
#include "app/stop_signals.h"
#include "platform/ui/ui_clicks.h"

namespace engine {

namespace {

RunEnd runFrames(Engine& engine, const HeadlessRun& run) {
  World& world = engine.world;
  world.loadSceneNow(run.firstScene);
  for (std::int64_t frame = 0; frame < run.frameLimit; ++frame) {
    const int sceneAtStart = world.activeScene();
    world.step(run.frameSeconds);
    if (run.afterFrame) run.afterFrame(world);
    if (engine.quitRequested()) return RunEnd::QuitRequested;
    if (const int signal = StopSignals::caught()) {
      engine.log.info(std::string("stopped by ") + StopSignals::name(signal));
      return RunEnd::Signalled;
    }
    // With stopAtScene = 1, a frame that starts in scene 0 and ends in 1 does not stop the run;
    // one that starts and ends in 1 does.
    if (run.stopAtScene && sceneAtStart == *run.stopAtScene && world.activeScene() == sceneAtStart)
      return RunEnd::SceneReached;
  }
  return RunEnd::FrameLimit;
}

}  // namespace

RunEnd runHeadless(Engine& engine, const HeadlessRun& run) {
  UiClicks clicks(engine.world, engine.input);  // pointer clicks press controls, as in a window
  const FrameSystems systems(engine, {.clicks = &clicks});
  return runFrames(engine, run);
}

}  // namespace engine
