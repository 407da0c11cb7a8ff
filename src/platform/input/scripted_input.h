#pragma once
// Input driven by a script: tests and the headless autoplay press keys, move the
// pointer and put fingers down between frames; the next frame reads the result.

#include "platform/input/input.h"

namespace engine {

class ScriptedInput final : public Input {
 public:
  using Input::endTouch;
  using Input::setKey;
  using Input::setMouseButton;
  using Input::setPointer;
  using Input::setScreenSize;
  using Input::setTouch;

  int touchDown(Vec2 pixels);  // a new finger at the point; returns its id

 private:
  int nextFinger_ = 0;
};

}  // namespace engine
