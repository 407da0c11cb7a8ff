// The browser's log: each line to the console (unless asked not to, as the
// stderr of the desktop program) and to the ring "trackfire.log" in the page's
// local storage (the last 200 lines).

#include <memory>

#include <emscripten/console.h>

#include "platform/app/log_output.h"
#include "platform/core/storage_ring.h"

namespace engine {

namespace {

constexpr std::size_t kKeptLines = 200;

}  // namespace

LogOutput::LogOutput(Log& log, const std::filesystem::path&, bool toConsole) {
  auto ring = std::make_shared<StorageRing>("trackfire.log", kKeptLines);
  log.addSink([ring, toConsole](const LogLine& line) {
    const std::string text = (line.level == LogLevel::Error ? "error: " : "info: ") + line.text;
    if (toConsole && line.level == LogLevel::Error) emscripten_console_error(text.c_str());
    if (toConsole && line.level != LogLevel::Error) emscripten_console_log(text.c_str());
    ring->append(text);
  });
}

}  // namespace engine
