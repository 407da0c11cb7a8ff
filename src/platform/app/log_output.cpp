#include "platform/app/log_output.h"

#include <cstdio>
#include <fstream>
#include <memory>

namespace engine {

namespace {

const char* prefix(LogLevel level) { return level == LogLevel::Error ? "error: " : "info: "; }

}  // namespace

// The file is shared with the log's sink, which may outlive this.
LogOutput::LogOutput(Log& log, const std::filesystem::path& file, bool toStderr) {
  if (toStderr)
    log.addSink([](const LogLine& line) { std::fprintf(stderr, "%s%s\n", prefix(line.level), line.text.c_str()); });
  auto out = std::make_shared<std::ofstream>(file, std::ios::app);
  if (!*out) {
    log.error("cannot write the log file " + file.string());
    return;
  }
  log.addSink([out](const LogLine& line) { *out << prefix(line.level) << line.text << std::endl; });
}

}  // namespace engine
