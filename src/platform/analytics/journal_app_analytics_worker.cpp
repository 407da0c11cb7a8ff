// The native dependency check: on a worker thread, as the service's own check runs.

#include "platform/analytics/journal_app_analytics.h"

namespace engine {

void JournalAppAnalytics::checkDependencies(CheckDone done) {
  std::lock_guard lock(workersMutex_);
  workers_.emplace_back([this, done = std::move(done)] {
    done(journal_.writable() ? DependencyStatus::Available : DependencyStatus::Missing);
  });
}

}  // namespace engine
