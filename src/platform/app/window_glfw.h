#pragma once
// The desktop window (GLFW): an OpenGL ES 3.0 context and the device input of
// a mouse and a keyboard, fed into the engine's Input between frames.
//
// Input, exactly as the scripted form gives it
//  - the cursor is the pointer, in framebuffer pixels from the bottom left;
//  - the left mouse button is the primary button (dragging steers by "Mouse X");
//  - the arrow keys and A / D are held keys of the "Horizontal" axis; Escape, Space, F3;
//  - the framebuffer size is the screen size.

#include <functional>
#include <memory>
#include <string>

#include "platform/app/window.h"
#include "platform/input/scripted_input.h"

struct GLFWwindow;

namespace engine {

struct WindowSettings {
  int width = 540;  // portrait by default
  int height = 960;
  bool visible = true;  // false for screenshots: nothing shows on the desktop
};

class GlfwWindow final : public Window {
 public:
  // Opens the window with a current context; null and the reason when no display or context can be had.
  static std::unique_ptr<GlfwWindow> open(const WindowSettings& settings, ScriptedInput& input, std::string& error);
  ~GlfwWindow() override;
  GlfwWindow(const GlfwWindow&) = delete;
  GlfwWindow& operator=(const GlfwWindow&) = delete;

  void pollEvents() override;
  void waitEvents(double seconds) override;
  bool takePictureLost() override;
  void swapBuffers() override;
  bool closeRequested() const override;
  int framebufferWidth() const override;
  int framebufferHeight() const override;
  double seconds() const override;
  // Called after a poll in which the game went to the back (focus lost, minimised) or came to the front again.
  void onAppState(std::function<void(bool foreground)> handler) { appState_ = std::move(handler); }

 private:
  GlfwWindow(GLFWwindow* window, ScriptedInput& input);
  static GlfwWindow& of(GLFWwindow* window);
  static void onKey(GLFWwindow* window, int key, int scancode, int action, int mods);
  static void onCursor(GLFWwindow* window, double x, double y);
  static void onButton(GLFWwindow* window, int button, int action, int mods);
  static void onFramebuffer(GLFWwindow* window, int width, int height);
  static void onFocus(GLFWwindow* window, int focused);
  static void onIconify(GLFWwindow* window, int iconified);
  static void onRefresh(GLFWwindow* window);
  void appState(bool foreground);

  GLFWwindow* window_;
  ScriptedInput& input_;
  std::function<void(bool)> appState_;
  bool foreground_ = true;  // as last told
  bool focused_ = true;     // as the window's events of this poll leave it
  bool pictureLost_ = false;
};

}  // namespace engine
