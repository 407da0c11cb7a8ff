#include "app/window_run.h"

#include <algorithm>

#include "app/stop_signals.h"
#include "platform/core/letterbox.h"

namespace engine {

WindowLoop::WindowLoop(Engine& engine, Window& window, Renderer& renderer, const WindowRun& run)
    : engine_(engine),
      window_(window),
      renderer_(renderer),
      run_(run),
      lastSeconds_(window.seconds()),
      fpsLabel_(engine.world) {
  renderer_.skipsStillFrames = paced();  // a picture read back needs its last frame drawn
}

bool WindowLoop::frame() {
  window_.pollEvents();
  if (window_.closeRequested()) return false;
  if (window_.takePictureLost()) renderer_.forgetShownFrame();
  scriptedClick();
  const double now = window_.seconds();
  if (frames_ > 0) stats_.add(now - lastSeconds_);
  fpsLabel_.frame(engine_.input, now - lastSeconds_);
  const float seconds = paced() ? std::clamp(static_cast<float>(now - lastSeconds_), 0.0f, kLongestFrame) : kFixedFrame;
  lastSeconds_ = now;
  renderer_.setViewport(window_.framebufferWidth(), window_.framebufferHeight());
  engine_.world.step(seconds);
  if (run_.afterFrame) run_.afterFrame(engine_.world);
  ++frames_;
  const int signal = StopSignals::caught();
  if (signal) engine_.log.info(std::string("stopped by ") + StopSignals::name(signal));
  const bool last = engine_.quitRequested() || signal || (run_.frameLimit && frames_ >= *run_.frameLimit);
  if (last) finish();
  presentFrame();
  return !last;
}

// Down on the first frame the control shows (the first frame's start steps
// have run by then), up on the next: a control of a later scene, like the menu
// reached through the splash, is clicked once that scene is up.
void WindowLoop::scriptedClick() {
  if (run_.click.empty() || frames_ < 1 || clickDone_) return;
  if (clickDown_) {
    engine_.input.setMouseButton(false);
    clickDone_ = true;
    return;
  }
  const GameObject* control = engine_.world.find(run_.click);
  if (!control) return;
  const Letterbox frame = letterbox(window_.framebufferWidth(), window_.framebufferHeight());
  const Vec2 screen(static_cast<float>(frame.width), static_cast<float>(frame.height));
  engine_.input.setPointer(widgetCentre(*control, screen) +
                           Vec2(static_cast<float>(frame.x), static_cast<float>(frame.y)));
  engine_.input.setMouseButton(true);
  clickDown_ = true;
}

// A frame that drew nothing new is not shown again: the loop waits for the
// player instead, until the next frame is due.
void WindowLoop::presentFrame() {
  if (renderer_.drewFrame()) window_.swapBuffers();
  if (!paced()) return;
  if (renderer_.drewFrame())
    pacer_.wait();
  else
    pacer_.waitForEvents(window_);
}

void WindowLoop::finish() {
  if (!run_.click.empty() && !clickDown_)
    engine_.log.error("--click: no active control named \"" + run_.click + "\" showed");
  if (run_.screenshot.empty()) return;
  if (std::string why = writePng(run_.screenshot, renderer_.readPixels()); !why.empty()) {
    engine_.log.error("screenshot: " + why);
    failed_ = true;
    return;
  }
  engine_.log.info("screenshot written to " + run_.screenshot.string());
}

}  // namespace engine
