#include "platform/app/log_output.h"

#include <cstdio>

namespace engine {

namespace {

const char* prefix(LogLevel level) { return level == LogLevel::Error ? "error: " : "info: "; }

}  // namespace

LogOutput::LogOutput(Log& log, const std::filesystem::path& file)
    : file_(std::make_shared<std::ofstream>(file, std::ios::app)) {
  log.addSink([](const LogLine& line) { std::fprintf(stderr, "%s%s\n", prefix(line.level), line.text.c_str()); });
  if (!*file_) {
    log.error("cannot write the log file " + file.string());
    return;
  }
  log.addSink([out = file_](const LogLine& line) { *out << prefix(line.level) << line.text << std::endl; });
}

}  // namespace engine
