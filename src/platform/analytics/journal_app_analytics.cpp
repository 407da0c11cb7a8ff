/*
 * Writes app events as journal entries and joins the check threads that checkDependencies() leaves
 * in workers_.
 */
#include "platform/analytics/journal_app_analytics.h"

namespace engine {

JournalAppAnalytics::~JournalAppAnalytics() { waitForChecks(); }

void JournalAppAnalytics::waitForChecks() {
  std::vector<std::thread> running;
  {
    std::lock_guard lock(workersMutex_);
    // The joins happen outside the lock: a continuation that calls checkDependencies() needs this
    // mutex, and joining it while holding the mutex would deadlock.
    running.swap(workers_);
  }
  for (std::thread& worker : running) worker.join();
}

void JournalAppAnalytics::logEvent(const std::string& name) {
  journal_.append({{"service", "app"}, {"kind", "event"}, {"name", name}});
}

void JournalAppAnalytics::logEvent(const std::string& name, const EventParameters& parameters) {
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  // A repeated name keeps its first position and takes the last value.
  for (const auto& [key, value] : parameters) params[key] = value;
  journal_.append({{"service", "app"}, {"kind", "event"}, {"name", name}, {"params", params}});
}

}  // namespace engine
