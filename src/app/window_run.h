#pragma once
// The windowed frame loop: the same frames as the headless driver, drawn by
// the renderer into a Window (window.h), with its pointer and keys as input and the
// sound sources heard through OpenAL (silent where there is no device).
//
// WindowLoop::frame() is the one per-frame function: the native loop below
// calls it until it says stop; a browser main loop can call it the same way.
//
// A run with a screenshot keeps its window hidden and silent, runs its frames at the
// headless frame time (1/60 s) so the picture is the same every time, as fast as it
// can, writes the last frame as a PNG and stops. Any other run is paced at 60 fps
// (vsync where the display honours it, else by sleeping) and steps real time; a
// frame that would draw what the screen already shows is neither drawn nor
// swapped, and the loop waits for input until the next frame is due.
// A stop signal (StopSignals) ends the run after the frame it came in.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/engine.h"
#include "platform/app/fps_label.h"
#include "platform/app/frame_pacer.h"
#include "platform/app/window.h"
#include "platform/audio/openal_output.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_clicks.h"

namespace engine {

struct WindowRun {
  int firstScene = 0;
  std::optional<std::int64_t> frameLimit;  // stop after this many frames; none: when the window closes
  std::filesystem::path screenshot;        // the last frame as a PNG; empty: none
  std::string click;                       // a control clicked once it shows; empty: none
  bool reportFps = false;                  // "fps <average> worst-ms <slowest>" on stderr at the end
  std::filesystem::path recordSounds;      // each sound started, a line "<seconds> <clip>"; empty: none
  int width = 540, height = 960;           // the window's size at the start
  std::function<void(World&)> afterFrame;  // called after every frame's step (a picture's set-up)
};

class WindowLoop {
 public:
  static constexpr float kFixedFrame = 1.0f / 60.0f;
  static constexpr float kLongestFrame = 0.1f;  // a stall (a dragged window) counts as this much

  WindowLoop(Engine& engine, Window& window, Renderer& renderer, const WindowRun& run);
  bool frame();  // runs one frame; false when the run is over
  bool failed() const { return failed_; }
  const FrameStats& stats() const { return stats_; }  // real frame lengths, the first frame left out

 private:
  void scriptedClick();
  void presentFrame();
  void finish();
  bool paced() const { return run_.screenshot.empty(); }

  Engine& engine_;
  Window& window_;
  Renderer& renderer_;
  const WindowRun& run_;
  std::int64_t frames_ = 0;
  double lastSeconds_;
  bool failed_ = false;
  bool clickDown_ = false, clickDone_ = false;
  FramePacer pacer_;
  FrameStats stats_;
  FpsLabel fpsLabel_;
};

// Opens the window and runs the game in it: 0 when it ended as asked, 1 when
// no window or GL context could be had or the screenshot could not be written.
int runWindow(Engine& engine, const WindowRun& run);

}  // namespace engine
