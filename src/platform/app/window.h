#pragma once
// The window the frame loop draws into and reads the player's devices from.
// Each platform has its own form beside this file: window_glfw (the desktop)
// and window_web (a canvas in the browser, through emscripten's html5 API).
//
// Rules
//  - The GL context is current from opening to destruction.
//  - pollEvents() feeds the Input between frames; nothing reaches it at other times.
//  - Sizes are framebuffer pixels, the units of the Input and the renderer's viewport.

namespace engine {

class Window {
 public:
  virtual ~Window() = default;

  virtual void pollEvents() = 0;                // feeds what happened since the last call into the Input
  virtual void waitEvents(double seconds) = 0;  // sleeps until something happens or the time is up, then polls
  virtual bool takePictureLost() = 0;           // the shown picture was spoiled since the last call (uncovered)
  virtual void swapBuffers() = 0;               // shows the frame just drawn
  virtual bool closeRequested() const = 0;      // the player closed the window
  virtual int framebufferWidth() const = 0;
  virtual int framebufferHeight() const = 0;
  virtual double seconds() const = 0;  // a steady clock for frame times
};

}  // namespace engine
