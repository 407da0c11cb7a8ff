#pragma once
// How game code asks the program around it to stop: the program provides one as a
// World service (World::provide<QuitRequest>) and its frame loop ends after the
// frame in which requestQuit() was called.

namespace engine {

class QuitRequest {
 public:
  virtual void requestQuit() = 0;

 protected:
  ~QuitRequest() = default;
};

}  // namespace engine
