#pragma once
// The program's headless run (app/main.cpp's), played in this process from the
// same command line, so that a test can look inside it while it plays: every
// save it makes, the log lines it writes.

#include <functional>
#include <string>
#include <vector>

#include "app/engine.h"

struct InProcessRun {
  std::vector<std::string> levelLines;  // the JSON line of each level played
  std::vector<std::string> errors;      // the log's error lines
  bool finished = false;                // the player quit after its levels, none of them failed
};

// Plays the run `args` asks for (--headless --levels N ...); `wire` sees the Engine
// before the first scene loads, to provide a service of its own in place of one.
InProcessRun playInProcess(const std::vector<std::string>& args, const std::function<void(engine::Engine&)>& wire = {});
