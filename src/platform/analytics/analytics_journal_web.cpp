// The browser journal's output: each line to the console and to the ring
// "trackfire.analytics" in the page's local storage (the last 500 events). A
// storage that refuses a line is said once, and once more when it takes them again.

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
  writeLine_ = [this, ring, stopped = false](const std::string& line) mutable {
    emscripten_console_log(("analytics: " + line).c_str());
    const bool kept = ring->append(line);
    if (!kept && !stopped)
      log_.error("Cannot keep the analytics events in the page's storage; they still reach the console.");
    if (kept && stopped) log_.info("The page's storage keeps the analytics events again.");
    stopped = !kept;
    return kept;
  };
}

}  // namespace engine
