#pragma once
// The global audio pause. It is a state of the running process: it survives
// scene loads but not a restart, and every sound source honours it.

namespace engine {

class AudioListener {
 public:
  static bool paused() { return paused_; }  // every source silent
  static void setPaused(bool paused) { paused_ = paused; }

 private:
  static inline bool paused_ = false;
};

}  // namespace engine
