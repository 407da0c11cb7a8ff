/*
 * Runs a command through the shell with its output sent to files, then reads those files back with
 * the exit code. The trackfire variants build an argument list around the binary and hand it to
 * runCommand.
 */
#include "support/program.h"

#include <sys/wait.h>

#include <cstdlib>
#include <sstream>

#include "support/temp_dir.h"

namespace {

// Single quotes keep every character of an argument as it is.
std::string quoted(const std::string& arg) {
  std::string q = "'";
  // A quote inside an argument closes the string, adds an escaped quote and opens it again: it's
  // becomes 'it'\''s'.
  for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

}  // namespace

ProgramRun runTrackfire(const std::vector<std::string>& args) { return runTrackfireUnder({}, args); }

ProgramRun runTrackfireUnder(const std::vector<std::string>& launcher, const std::vector<std::string>& args) {
  std::vector<std::string> command = launcher;
  command.push_back(TRACKFIRE_BINARY);
  command.insert(command.end(), args.begin(), args.end());
  return runCommand(command);
}

ProgramRun runCommand(const std::vector<std::string>& command) {
  // Must outlive the reads below, since its destructor deletes the captured files.
  TempDir capture;
  std::string line;
  for (const std::string& part : command) line += quoted(part) + " ";
  line += "</dev/null >" + quoted((capture / "out").string()) + " 2>" + quoted((capture / "err").string());
  const int status = std::system(line.c_str());
  ProgramRun run;
  // The exit status has a meaning only after a normal exit; otherwise -1 is reported.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = readBytes(capture / "out");
  run.err = readBytes(capture / "err");
  return run;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}
