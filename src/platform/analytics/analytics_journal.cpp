/*
 * Writes each event as one line under a lock until a write fails.
 */
#include "platform/analytics/analytics_journal.h"

namespace engine {

void AnalyticsJournal::append(const nlohmann::ordered_json& event) {
  std::lock_guard lock(mutex_);
  // A failure sticks: once writable_ is false the writer is not called again.
  if (writable_) writable_ = writeLine_(event.dump());
  if (writable_) return;
  if (!reported_) log_.error("Cannot write the analytics journal " + path_.string() + "; events are dropped.");
  reported_ = true;
}

bool AnalyticsJournal::writable() const {
  std::lock_guard lock(mutex_);
  return writable_;
}

}  // namespace engine
