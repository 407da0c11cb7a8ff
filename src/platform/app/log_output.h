#pragma once
// Where the program's log lines go: stderr and a file, each line as
// "info: text" or "error: text". A file that cannot be opened costs one error
// line; stderr still gets everything.

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/core/log.h"

namespace engine {

class LogOutput {
 public:
  LogOutput(Log& log, const std::filesystem::path& file);  // every later line goes to both

 private:
  std::shared_ptr<std::ofstream> file_;  // shared with the log's sink, which may outlive this
};

}  // namespace engine
