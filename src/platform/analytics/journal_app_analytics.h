#pragma once
// The native app-analytics service: every event goes to the analytics journal.
//   {"service":"app","kind":"event","name":"login"}
// Its dependency check finds the service available when the journal can be
// written; natively it runs on a worker thread (the destructor waits for running
// checks), in the browser at once.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/analytics/analytics_journal.h"
#include "platform/analytics/app_analytics.h"

namespace engine {

class JournalAppAnalytics : public AppAnalytics {
 public:
  explicit JournalAppAnalytics(AnalyticsJournal& journal) : journal_(journal) {}
  ~JournalAppAnalytics() override;
  JournalAppAnalytics(const JournalAppAnalytics&) = delete;
  JournalAppAnalytics& operator=(const JournalAppAnalytics&) = delete;

  void checkDependencies(CheckDone done) override;
  const std::string& defaultApp() const override { return defaultApp_; }
  void setCollectionEnabled(bool on) override { collecting_ = on; }
  void logEvent(const std::string& name) override;
  void logEvent(const std::string& name, const EventParameters& parameters) override;
  std::string loginEventName() const override { return "login"; }

  bool collecting() const { return collecting_; }
  void waitForChecks();  // joins every check started so far

 private:
  AnalyticsJournal& journal_;
  const std::string defaultApp_ = "default";
  std::atomic<bool> collecting_ = false;
  std::mutex workersMutex_;
  std::vector<std::thread> workers_;
};

}  // namespace engine
