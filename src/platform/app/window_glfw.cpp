/*
 * Opens a GLFW window with an OpenGL ES 3.0 context and turns GLFW's callbacks into calls on a
 * ScriptedInput. The callbacks are static and find their window through GLFW's user pointer. Keys,
 * pointer, button and size go straight to the input as events are handled. Focus and minimising
 * only set a flag, which pollEvents() compares with the state last told before it calls the
 * handler. open() starts GLFW and the destructor ends it, so the library lives as long as the
 * window.
 */
#include "platform/app/window_glfw.h"

#define GLFW_INCLUDE_ES3
#include <GLFW/glfw3.h>

#include <utility>

namespace engine {

namespace {

// glfwGetError() also clears the error, so a second call would give "unknown reason". The text is
// copied into a string because GLFW owns the description.
std::string lastGlfwError() {
  const char* description = nullptr;
  glfwGetError(&description);
  return description ? description : "unknown reason";
}

// Hints outlive a glfwCreateWindow() call, so they are reset first: the second attempt then
// differs from the first in contextApi alone. Gives null when no window or context can be made.
GLFWwindow* createWindow(const WindowSettings& settings, int contextApi) {
  glfwDefaultWindowHints();
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_CREATION_API, contextApi);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
  glfwWindowHint(GLFW_VISIBLE, settings.visible ? GLFW_TRUE : GLFW_FALSE);
  glfwWindowHint(GLFW_DEPTH_BITS, 24);
  return glfwCreateWindow(settings.width, settings.height, "Trackfire", nullptr, nullptr);
}

// GLFW names keys by their place on a US keyboard, so A and D stay side by side whatever letters
// the layout prints there.
Key keyOf(int glfwKey) {
  switch (glfwKey) {
    case GLFW_KEY_LEFT:
      return Key::Left;
    case GLFW_KEY_RIGHT:
      return Key::Right;
    case GLFW_KEY_A:
      return Key::A;
    case GLFW_KEY_D:
      return Key::D;
    case GLFW_KEY_ESCAPE:
      return Key::Escape;
    case GLFW_KEY_SPACE:
      return Key::Space;
    case GLFW_KEY_F3:
      return Key::F3;
    default:
      return Key::Count;
  }
}

}  // namespace

std::unique_ptr<GlfwWindow> GlfwWindow::open(const WindowSettings& settings, ScriptedInput& input, std::string& error) {
  if (!glfwInit()) {
    error = "cannot open a window: " + lastGlfwError() + " (is DISPLAY set? try xvfb-run -a)";
    return nullptr;
  }
  // The native context API first; Mesa's EGL where the native one offers no GLES.
  GLFWwindow* window = createWindow(settings, GLFW_NATIVE_CONTEXT_API);
  if (!window) window = createWindow(settings, GLFW_EGL_CONTEXT_API);
  if (!window) {
    // The reason is read before glfwTerminate() ends the library that holds it.
    error = "cannot create an OpenGL ES 3.0 context: " + lastGlfwError();
    glfwTerminate();
    return nullptr;
  }
  // The swap interval belongs to the current context, so the context is made current first. A
  // hidden window uses 0 and does not wait for the display's refresh.
  glfwMakeContextCurrent(window);
  glfwSwapInterval(settings.visible ? 1 : 0);
  return std::unique_ptr<GlfwWindow>(new GlfwWindow(window, input));
}

// The user pointer is set before any callback, as of() reads it. GLFW reports only later changes
// of size, so the first size is handed over here. GLFW keeps the bare address of this object, and
// the input must outlive it.
GlfwWindow::GlfwWindow(GLFWwindow* window, ScriptedInput& input) : window_(window), input_(input) {
  glfwSetWindowUserPointer(window_, this);
  glfwSetKeyCallback(window_, onKey);
  glfwSetCursorPosCallback(window_, onCursor);
  glfwSetMouseButtonCallback(window_, onButton);
  glfwSetFramebufferSizeCallback(window_, onFramebuffer);
  glfwSetWindowFocusCallback(window_, onFocus);
  glfwSetWindowIconifyCallback(window_, onIconify);
  glfwSetWindowRefreshCallback(window_, onRefresh);
  input_.setScreenSize(framebufferWidth(), framebufferHeight());
}

// glfwTerminate() ends GLFW for the whole process and destroys any window still open.
GlfwWindow::~GlfwWindow() {
  glfwDestroyWindow(window_);
  glfwTerminate();
}

// A focus lost and won back within one poll (the window being mapped) is no change.
void GlfwWindow::pollEvents() {
  glfwPollEvents();
  if (focused_ == foreground_) return;
  // Stored before the handler runs, so a handler that polls again is not told the same change
  // twice.
  foreground_ = focused_;
  if (appState_) appState_(foreground_);
}

// Callbacks run inside the wait too, but a change of focus reaches the handler only at the next
// pollEvents().
void GlfwWindow::waitEvents(double seconds) {
  if (seconds > 0.0) glfwWaitEventsTimeout(seconds);
}

// Reading clears the mark, so several refreshes between two calls are reported once.
bool GlfwWindow::takePictureLost() { return std::exchange(pictureLost_, false); }

void GlfwWindow::swapBuffers() { glfwSwapBuffers(window_); }

bool GlfwWindow::closeRequested() const { return glfwWindowShouldClose(window_); }

int GlfwWindow::framebufferWidth() const {
  int width = 0, height = 0;
  glfwGetFramebufferSize(window_, &width, &height);
  return width;
}

int GlfwWindow::framebufferHeight() const {
  int width = 0, height = 0;
  glfwGetFramebufferSize(window_, &width, &height);
  return height;
}

double GlfwWindow::seconds() const { return glfwGetTime(); }

GlfwWindow& GlfwWindow::of(GLFWwindow* window) { return *static_cast<GlfwWindow*>(glfwGetWindowUserPointer(window)); }

void GlfwWindow::onKey(GLFWwindow* window, int key, int, int action, int) {
  if (action == GLFW_REPEAT) return;
  of(window).input_.setKey(keyOf(key), action == GLFW_PRESS);
}

// Window coordinates run from the top left; the engine counts framebuffer pixels from the bottom left.
void GlfwWindow::onCursor(GLFWwindow* window, double x, double y) {
  // With a 540x960 window on a 1080x1920 framebuffer both factors are 2, so a cursor at (100, 60)
  // becomes (200, 1800). A window side of zero uses the factor 1 and avoids a division by zero.
  int width = 0, height = 0, fbWidth = 0, fbHeight = 0;
  glfwGetWindowSize(window, &width, &height);
  glfwGetFramebufferSize(window, &fbWidth, &fbHeight);
  const double sx = width > 0 ? static_cast<double>(fbWidth) / width : 1.0;
  const double sy = height > 0 ? static_cast<double>(fbHeight) / height : 1.0;
  of(window).input_.setPointer({static_cast<float>(x * sx), static_cast<float>((height - y) * sy)});
}

void GlfwWindow::onButton(GLFWwindow* window, int button, int action, int) {
  if (button == GLFW_MOUSE_BUTTON_LEFT) of(window).input_.setMouseButton(action == GLFW_PRESS);
}

void GlfwWindow::onFramebuffer(GLFWwindow* window, int width, int height) {
  of(window).input_.setScreenSize(width, height);
}

// Focus and minimising write the same flag, so the last event before the comparison in
// pollEvents() decides.
void GlfwWindow::onFocus(GLFWwindow* window, int focused) { of(window).appState(focused == GLFW_TRUE); }

void GlfwWindow::onIconify(GLFWwindow* window, int iconified) { of(window).appState(iconified != GLFW_TRUE); }

// Uncovered or resized: what the window showed must be drawn again.
void GlfwWindow::onRefresh(GLFWwindow* window) { of(window).pictureLost_ = true; }

// Minimising also takes the focus: each change is told once, after the poll.
void GlfwWindow::appState(bool foreground) { focused_ = foreground; }

}  // namespace engine
