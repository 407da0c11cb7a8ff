/*
 * Guards the line writer and its last result with one mutex, so concurrent appends do not
 * interleave.
 */
#include "platform/analytics/analytics_journal.h"

namespace engine {

void AnalyticsJournal::append(const nlohmann::ordered_json& event) {
  std::lock_guard lock(mutex_);
  writable_ = writeLine_(event.dump());
}

bool AnalyticsJournal::writable() const {
  std::lock_guard lock(mutex_);
  return writable_;
}

}  // namespace engine
