#pragma once
// The headless frame loop: the same frames a window would run, at a fixed
// frame time, with no drawing. Tests, balancing runs and CI use it. Pointer
// clicks press controls as they do in a window.
//
// The run loads the first scene, then steps frames until one of these, in order:
//  - the game called Engine::requestQuit() (the autoplay player, after its levels);
//  - a stop signal came (StopSignals: SIGTERM, SIGINT, SIGHUP);
//  - stopAtScene is set and that scene has been active for a whole frame, so its
//    start steps have run ("stop when the main menu shows": stopAtScene = 1);
//  - frameLimit frames have run.

#include <cstdint>
#include <functional>
#include <optional>

#include "app/engine.h"

namespace engine {

struct HeadlessRun {
  int firstScene = 0;
  std::optional<int> stopAtScene;                        // stop once this scene has run a frame
  std::int64_t frameLimit = std::int64_t{60} * 60 * 30;  // 30 minutes of game time at 60 frames per second
  float frameSeconds = 1.0f / 60.0f;
  std::function<void(World&)> afterFrame;  // called after every frame, for runs that measure the game
};

enum class RunEnd { QuitRequested, Signalled, SceneReached, FrameLimit };

RunEnd runHeadless(Engine& engine, const HeadlessRun& run);  // the reason the loop stopped

}  // namespace engine
