/*
 * Numbers new fingers upwards from 0, never handing out an id twice.
 */
#include "platform/input/scripted_input.h"

namespace engine {

int ScriptedInput::touchDown(Vec2 pixels) {
  const int id = nextFinger_++;
  setTouch(id, pixels);
  return id;
}

}  // namespace engine
