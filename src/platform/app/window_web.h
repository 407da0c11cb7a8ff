#pragma once
// The browser's window: the page's canvas "#canvas" with a WebGL 2 context,
// through emscripten's html5 API, and the page's mouse, touches and keys fed
// into the engine's Input between frames.
//
// Rules
//  - The canvas fills the page in portrait; a landscape page letterboxes it to
//    9:16. Its pixels are the CSS size times the device pixel ratio, capped at
//    2 pixels a CSS pixel and at 1.5 million pixels a frame (a phone at DPR 3
//    draws at 2), never under one pixel a CSS pixel; the browser scales it up.
//  - The canvas keeps inside the page's safe area: a notched phone's insets are
//    the page body's padding, so the HUD and the banner stay clear of the notch.
//  - Touches go straight to the Input's fingers (the first one steers and drags
//    boxes); the page neither scrolls nor zooms under them.
//  - A lost WebGL context is let come back (the loss is cancelled); once it has,
//    takeRestoredContext() says so once, for the renderer to make its objects again.
//  - Positions are framebuffer pixels from the bottom left, as everywhere.

#include <memory>
#include <string>

#include <emscripten/html5.h>

#include "platform/app/window.h"
#include "platform/input/scripted_input.h"

namespace engine {

class WebWindow final : public Window {
 public:
  // Makes the canvas's WebGL 2 context current; null and the reason when the browser has none.
  static std::unique_ptr<WebWindow> open(ScriptedInput& input, std::string& error);
  ~WebWindow() override;
  WebWindow(const WebWindow&) = delete;
  WebWindow& operator=(const WebWindow&) = delete;

  void pollEvents() override;
  void waitEvents(double) override {}                     // the browser calls the next frame when it is due
  bool takePictureLost() override { return false; }       // the canvas keeps the last picture drawn
  void swapBuffers() override {}                          // the browser shows the frame when the callback returns
  bool closeRequested() const override { return false; }  // a tab closes without asking
  int framebufferWidth() const override { return width_; }
  int framebufferHeight() const override { return height_; }
  double seconds() const override;
  double pixelRatio() const { return pixelRatio_; }  // canvas pixels a CSS pixel
  bool sideways() const { return sideways_; }        // a touch screen held in landscape
  bool takeRestoredContext();                        // the context came back since the last call: rebuild

 private:
  WebWindow(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context, ScriptedInput& input);
  void fitCanvas();  // sizes the canvas to the page and the device pixel ratio
  Vec2 pixelsOf(long cssX, long cssY) const;
  static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* window);
  static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* window);
  static EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void* window);
  static EM_BOOL onResize(int type, const EmscriptenUiEvent* event, void* window);
  static EM_BOOL onContextLost(int type, const void* reserved, void* window);
  static EM_BOOL onContextRestored(int type, const void* reserved, void* window);

  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_;
  ScriptedInput& input_;
  int width_ = 1;
  int height_ = 1;
  double cssHeight_ = 1.0;
  double pixelRatio_ = 1.0;
  bool resized_ = false;  // the page changed size since the last frame
  bool sideways_ = false;
  bool restored_ = false;  // the lost context came back; its GL objects are gone
};

}  // namespace engine
