#include "platform/app/log_output.h"

#include <cstdio>
#include <memory>

#include "platform/core/line_file.h"

namespace engine {

namespace {

// What the log says about its own file when writing it stops or starts again.
std::string changeLine(LineFile::Change change, const LineFile& file) {
  if (change == LineFile::Change::Stopped)
    return "error: cannot write the log file " + file.path().string() + " (" + file.reason() + "): its newest " +
           std::to_string(LineFile::kHeldLines) + " lines are held until it can be";
  return "info: the log file " + file.path().string() + " is written again" +
         (file.dropped() ? "; " + std::to_string(file.dropped()) + " lines were let go meanwhile" : "");
}

}  // namespace

// The file is shared with the log's sink, which may outlive this.
LogOutput::LogOutput(Log& log, const std::filesystem::path& file, bool toStderr, LogLevel stderrFrom) {
  if (toStderr)
    log.addSink([stderrFrom](const LogLine& line) {
      if (line.level >= stderrFrom) std::fprintf(stderr, "%s%s\n", logPrefix(line.level), line.text.c_str());
    });
  auto out = std::make_shared<LineFile>(file);
  log.addSink([out, toStderr](const LogLine& line) {
    // The line that says so goes to the file too, and may itself change its state.
    for (LineFile::Change change = out->append(logPrefix(line.level) + line.text); change != LineFile::Change::None;) {
      const std::string said = changeLine(change, *out);
      if (toStderr) std::fprintf(stderr, "%s\n", said.c_str());
      change = out->append(said);
    }
  });
}

}  // namespace engine
