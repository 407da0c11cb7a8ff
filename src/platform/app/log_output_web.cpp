// The browser's log: the lines at the asked level and above to the console (as the
// stderr of the desktop program: warnings and errors unless the page asks for
// verbose=1) and every line to the ring "trackfire.log" in the page's local
// storage (the last 200 lines).

#include <memory>

#include <emscripten/console.h>

#include "platform/app/log_output.h"
#include "platform/core/storage_ring.h"

namespace engine {

namespace {

constexpr std::size_t kKeptLines = 200;

}  // namespace

LogOutput::LogOutput(Log& log, const std::filesystem::path&, bool toConsole, LogLevel consoleFrom) {
  auto ring = std::make_shared<StorageRing>("trackfire.log", kKeptLines);
  log.addSink([ring, toConsole, consoleFrom](const LogLine& line) {
    const std::string text = logPrefix(line.level) + line.text;
    if (toConsole && line.level >= consoleFrom) {
      if (line.level == LogLevel::Error)
        emscripten_console_error(text.c_str());
      else if (line.level == LogLevel::Warning)
        emscripten_console_warn(text.c_str());
      else
        emscripten_console_log(text.c_str());
    }
    ring->append(text);
  });
}

}  // namespace engine
