#pragma once
// The two clocks of a frame. Game time is real time × timeScale; frame time and
// the physics step use game time; delayed calls of the tween facility use real time.
// While the World is paused game time stands still and real time runs on.

#include <cstdint>

namespace engine {

struct Clock {
  static constexpr float kFixedStep = 0.02f;  // physics step, in game seconds

  float timeScale = 1.0f;
  float deltaTime = 0.0f;          // game seconds of this frame (kFixedStep inside a physics step)
  float unscaledDeltaTime = 0.0f;  // real seconds of this frame
  double time = 0.0;               // game seconds since start
  double realTime = 0.0;           // real seconds since start
  std::int64_t frameCount = 0;
  bool paused = false;  // this frame runs paused (World::setPaused)
};

}  // namespace engine
