// The browser journal's output: each line to the console and to the ring
// "trackfire.analytics" in the page's local storage (the last 500 events).

#include <memory>

#include <emscripten/console.h>

#include "platform/analytics/analytics_journal.h"
#include "platform/core/storage_ring.h"

namespace engine {

namespace {

constexpr std::size_t kKeptEvents = 500;

}  // namespace

AnalyticsJournal::AnalyticsJournal(std::filesystem::path path, Log& log) : path_(std::move(path)), log_(log) {
  auto ring = std::make_shared<StorageRing>("trackfire.analytics", kKeptEvents);
  writable_ = true;
  writeLine_ = [ring](const std::string& line) {
    emscripten_console_log(("analytics: " + line).c_str());
    return ring->append(line);
  };
}

}  // namespace engine
