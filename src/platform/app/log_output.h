#pragma once
// Where the program's log lines go, each line as "<level>: text" ("debug: Save Value").
// The file gets every line; stderr (the browser's console) those at `stderrFrom`
// and above: warnings and errors, or everything with --verbose.
// Natively: stderr and a file. A file that cannot be written (a full disk) costs
// one error line on stderr; its newest lines are held meanwhile and written, with
// one line saying so, as soon as a write works again (platform/core/line_file.h). In the browser (log_output_web): the
// console and a bounded ring of the last lines in the page's local storage.
// A run the program plays only to measure it keeps its lines to the file.

#include <filesystem>

#include "platform/core/log.h"

namespace engine {

class LogOutput {
 public:
  // Every later line goes to the file, and to stderr when `toStderr` and it is at `stderrFrom` or above.
  LogOutput(Log& log, const std::filesystem::path& file, bool toStderr = true, LogLevel stderrFrom = LogLevel::Warning);
};

}  // namespace engine
