#pragma once
// SIGTERM, SIGINT and SIGHUP ask the program to stop: the frame loops (headless
// and window) look at caught() after each frame and end after the frame they are
// in, so the program saves, closes the store and the logs and exits 0. A second
// of these signals ends the process at once, as that signal does by default.

#include <csignal>

namespace engine {

class StopSignals {
 public:
  static void install();                // the program's main, once, before the first frame
  static int caught();                  // the signal that asked to stop; 0 when none came
  static const char* name(int signal);  // "SIGTERM"

 private:
  static void handle(int signal);

  static volatile std::sig_atomic_t caught_;  // written by the handler alone
};

}  // namespace engine
