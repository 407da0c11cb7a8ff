#pragma once
// Frame pacing and frame-time figures of the window loop.
//
// FramePacer holds the loop at a frame rate by sleeping where the display does
// not hold it there with vsync (a virtual display swaps at once): the game then
// draws 60 frames a second instead of burning a core on hundreds.
//
// FrameStats gathers the real length of each frame for --report-fps and the
// fps label: the average rate and the slowest frame.

#include <chrono>
#include <string>

#include "platform/app/window.h"

namespace engine {

class FramePacer {
 public:
  explicit FramePacer(double framesPerSecond = 60.0);
  void wait();  // sleeps until the next frame is due; a late frame starts the count afresh
  // The same, waking early when something happens in the window: a still screen waits for the player.
  void waitForEvents(Window& window);

 private:
  using Clock = std::chrono::steady_clock;
  Clock::duration period_;
  Clock::time_point next_;
  void planNext(Clock::time_point now);
};

class FrameStats {
 public:
  void add(double seconds);          // one frame's real length
  double averageFps() const;         // frames per second over every frame added; 0 with none
  double worstMilliseconds() const;  // the slowest frame
  int frames() const { return frames_; }
  std::string line() const;  // "fps <average> worst-ms <slowest frame>"

 private:
  int frames_ = 0;
  double total_ = 0.0;
  double worst_ = 0.0;
};

}  // namespace engine
