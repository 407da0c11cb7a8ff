/*
 * Runs the game's window on a page canvas: makes the WebGL 2 context, sizes the canvas and passes
 * touches, mouse and keys to a ScriptedInput. Emscripten calls the static handlers with the
 * window's address as user data. Input events are passed on at once, while a resize or a restored
 * context only sets a flag. pollEvents() acts on the first flag and takeRestoredContext() hands
 * out the second. fitCanvas() sets the scale and height that pixelsOf() needs, so it runs before
 * any handler is registered.
 */
#include "platform/app/window_web.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <emscripten.h>

namespace engine {

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr double kPortrait = 9.0 / 16.0;  // width over height of a letterboxed canvas
constexpr double kMostPixelRatio = 2.0;   // pixels a CSS pixel, at most
constexpr double kMostPixels = 1.5e6;     // pixels a frame, at most: a phone's software GL keeps its pace

// The page inside its safe area (the body's padding holds a notched phone's insets).
EM_JS(double, pageWidth, (), {
  var style = getComputedStyle(document.body);
  return window.innerWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
});
// Computed paddings read like "44px"; parseFloat drops the unit.
EM_JS(double, pageHeight, (), {
  var style = getComputedStyle(document.body);
  return window.innerHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
});
// A coarse main pointer means a finger. It lets fitCanvas() tell a phone on its side from a wide
// desktop window.
EM_JS(bool, touchScreen, (), { return matchMedia("(pointer: coarse)").matches; });

// The code names the key's place, not its letter, so A and D work the same on every layout.
// Key::Count stands for a key the game does not use.
Key keyOf(const char* code) {
  if (std::strcmp(code, "ArrowLeft") == 0) return Key::Left;
  if (std::strcmp(code, "ArrowRight") == 0) return Key::Right;
  if (std::strcmp(code, "KeyA") == 0) return Key::A;
  if (std::strcmp(code, "KeyD") == 0) return Key::D;
  if (std::strcmp(code, "Escape") == 0) return Key::Escape;
  if (std::strcmp(code, "Space") == 0) return Key::Space;
  if (std::strcmp(code, "F3") == 0) return Key::F3;
  return Key::Count;
}

}  // namespace

std::unique_ptr<WebWindow> WebWindow::open(ScriptedInput& input, std::string& error) {
  EmscriptenWebGLContextAttributes attributes;
  // Fills in the defaults, so it must come before the fields set below.
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.depth = EM_TRUE;
  attributes.antialias = EM_FALSE;  // as the desktop window; three device pixels a point need no multisampling
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
  // Valid handles are positive; zero or a negative error code means no context.
  if (context <= 0) {
    error = "cannot create a WebGL 2 context on " + std::string(kCanvas);
    return nullptr;
  }
  emscripten_webgl_make_context_current(context);
  return std::unique_ptr<WebWindow>(new WebWindow(context, input));
}

// Each listener keeps a bare pointer to this object, so the object must stay in place until the
// destructor removes them.
WebWindow::WebWindow(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context, ScriptedInput& input) : context_(context), input_(input) {
  fitCanvas();
  emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, onTouch);
  emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, onTouch);
  emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, onTouch);
  emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, onTouch);
  emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, onMouse);
  emscripten_set_mousemove_callback(kCanvas, this, EM_TRUE, onMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onMouse);  // released anywhere
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onResize);
  emscripten_set_webglcontextlost_callback(kCanvas, this, EM_TRUE, onContextLost);
  emscripten_set_webglcontextrestored_callback(kCanvas, this, EM_TRUE, onContextRestored);
}

WebWindow::~WebWindow() {
  // Removes every listener registered through the html5 API, not just this window's. It comes
  // first so that no event reaches a window that is being torn down.
  emscripten_html5_remove_all_event_listeners();
  emscripten_webgl_destroy_context(context_);
}

// Setting a canvas's size clears its picture, so the work is left to this point between frames.
// Many resize events since the last poll cost one fit.
void WebWindow::pollEvents() {
  if (!resized_) return;
  resized_ = false;
  fitCanvas();
}

bool WebWindow::takeRestoredContext() {
  const bool restored = restored_;
  restored_ = false;
  return restored;
}

double WebWindow::seconds() const { return emscripten_get_now() / 1000.0; }

void WebWindow::fitCanvas() {
  // At least 1, so the pixel budget below never divides by zero, even when the padding takes up
  // the whole page.
  const double pageW = std::max(pageWidth(), 1.0);
  const double pageH = std::max(pageHeight(), 1.0);
  const double cssW = pageW <= pageH ? pageW : std::round(pageH * kPortrait);
  cssHeight_ = pageH;
  sideways_ = pageW > pageH && touchScreen();
  // The ratio scales both sides, hence the square root. A 600x1000 page gives sqrt(2.5), about
  // 1.58, and at a device ratio of 2 a canvas of 949x1581.
  const double budget = std::sqrt(kMostPixels / (cssW * pageH));
  // The floor of 1 is applied last and wins over the budget: a 1600x2000 page gets a budget of
  // 0.68 but still draws at 1.
  pixelRatio_ = std::max(std::min({emscripten_get_device_pixel_ratio(), kMostPixelRatio, budget}), 1.0);
  width_ = static_cast<int>(std::lround(cssW * pixelRatio_));
  height_ = static_cast<int>(std::lround(pageH * pixelRatio_));
  // The CSS size is what the page shows, the element size is the pixels drawn; the browser scales
  // one to the other.
  emscripten_set_element_css_size(kCanvas, cssW, pageH);
  emscripten_set_canvas_element_size(kCanvas, width_, height_);
  input_.setScreenSize(width_, height_);
}

// Page coordinates run from the canvas's top left in CSS pixels.
Vec2 WebWindow::pixelsOf(long cssX, long cssY) const {
  // With a height of 844 CSS pixels and a ratio of 2, the point (100, 44) becomes (200, 1600).
  return {static_cast<float>(static_cast<double>(cssX) * pixelRatio_),
          static_cast<float>((cssHeight_ - static_cast<double>(cssY)) * pixelRatio_)};
}

EM_BOOL WebWindow::onTouch(int type, const EmscriptenTouchEvent* event, void* window) {
  WebWindow& self = *static_cast<WebWindow*>(window);
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& point = event->touches[i];
    // The event also lists fingers that did not move or lift. Without this test, lifting one
    // finger would end the others too.
    if (!point.isChanged) continue;
    const int finger = static_cast<int>(point.identifier);
    // A cancelled touch gets no touchend later, so it must end here or the finger would stay down.
    if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL)
      self.input_.endTouch(finger);
    else
      self.input_.setTouch(finger, self.pixelsOf(point.targetX, point.targetY));
  }
  return EM_TRUE;  // no scrolling, no zooming, no mouse made up from the touch
}

EM_BOOL WebWindow::onMouse(int type, const EmscriptenMouseEvent* event, void* window) {
  WebWindow& self = *static_cast<WebWindow*>(window);
  if (type == EMSCRIPTEN_EVENT_MOUSEUP) {  // on the page: its position is not the canvas's
    if (event->button == 0) self.input_.setMouseButton(false);
    return EM_FALSE;
  }
  // The position goes in before the button, so a press starts where the mouse is.
  self.input_.setPointer(self.pixelsOf(event->targetX, event->targetY));
  // A mouse move also reports button 0, so the type has to be tested as well.
  if (event->button == 0 && type == EMSCRIPTEN_EVENT_MOUSEDOWN) self.input_.setMouseButton(true);
  return type == EMSCRIPTEN_EVENT_MOUSEDOWN;
}

EM_BOOL WebWindow::onKey(int type, const EmscriptenKeyboardEvent* event, void* window) {
  if (event->repeat) return EM_TRUE;
  const Key key = keyOf(event->code);
  if (key == Key::Count) return EM_FALSE;  // the browser's own keys keep working
  static_cast<WebWindow*>(window)->input_.setKey(key, type == EMSCRIPTEN_EVENT_KEYDOWN);
  return EM_TRUE;
}

EM_BOOL WebWindow::onResize(int, const EmscriptenUiEvent*, void* window) {
  static_cast<WebWindow*>(window)->resized_ = true;
  return EM_FALSE;
}

// Cancelling the loss is what lets the browser give the context back.
EM_BOOL WebWindow::onContextLost(int, const void*, void*) { return EM_TRUE; }

// The handle stays valid across the loss. Only the flag is set here; the objects are rebuilt when
// the caller sees it in takeRestoredContext().
EM_BOOL WebWindow::onContextRestored(int, const void*, void* window) {
  WebWindow& self = *static_cast<WebWindow*>(window);
  emscripten_webgl_make_context_current(self.context_);
  self.restored_ = true;
  return EM_TRUE;
}

}  // namespace engine
