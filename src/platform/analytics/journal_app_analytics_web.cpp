// The browser's dependency check: the page has no worker threads, so it answers at once.

#include "platform/analytics/journal_app_analytics.h"

namespace engine {

void JournalAppAnalytics::checkDependencies(CheckDone done) {
  done(journal_.writable() ? DependencyStatus::Available : DependencyStatus::Missing);
}

}  // namespace engine
