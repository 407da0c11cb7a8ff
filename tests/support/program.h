#pragma once
// Runs the built trackfire program (or another command) and collects what it said.

#include <string>
#include <vector>

struct ProgramRun {
  int exitCode = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

ProgramRun runTrackfire(const std::vector<std::string>& args);
// The same, started through a launcher command (xvfb-run -a, env -u DISPLAY).
ProgramRun runTrackfireUnder(const std::vector<std::string>& launcher, const std::vector<std::string>& args);
ProgramRun runCommand(const std::vector<std::string>& command);  // the program and its arguments
std::vector<std::string> linesOf(const std::string& text);       // without the line breaks
