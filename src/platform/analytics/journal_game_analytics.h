/*
 * Implements the progression and design event interface on top of a journal it borrows, and keeps
 * a flag that tells callers whether initialize() has run.
 */
#pragma once
// The native game-analytics service: every event goes to the analytics journal.
//   {"service":"game","kind":"progression","status":"fail","names":["KUV_Level_M31"]}

#include "platform/analytics/analytics_journal.h"
#include "platform/analytics/game_analytics.h"

namespace engine {

class JournalGameAnalytics : public GameAnalytics {
 public:
  explicit JournalGameAnalytics(AnalyticsJournal& journal) : journal_(journal) {}

  void initialize() override;
  void progression(ProgressionStatus status, const std::string& name) override;
  void progression(ProgressionStatus status, const std::string& name, const std::string& subName) override;
  void design(const std::string& name, float value) override;

  bool initialized() const { return initialized_; }

 private:
  // Not owned: the journal must outlive this object. Engine ensures that by declaring its journal
  // before this service.
  AnalyticsJournal& journal_;
  bool initialized_ = false;
};

}  // namespace engine
