#pragma once
// The game-analytics wrapper: progression and design events. The first
// mediator becomes `instance` and survives scene loads; a later one destroys
// its own object at once. Events go nowhere when no service was provided.

#include <string>

#include "platform/analytics/game_analytics.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class AnalyticsMediator : public engine::Behaviour<AnalyticsMediator> {
 public:
  static inline engine::Ref<AnalyticsMediator> instance;  // the live mediator

  // Progression event named "KUV_Level_" + mode + levelNumber + "1": mode M, level 12 gives KUV_Level_M121.
  void sendProgress(engine::ProgressionStatus status, const std::string& mode, int levelNumber);
  void analyticsSendLevelStart(int levelNumber, const std::string& mode);               // status start
  void analyticsSendLevelComplete(int levelNumber, const std::string& mode);            // status complete
  void analyticsSendLevelFail(int levelNumber, const std::string& mode);                // status fail
  void logAnalyticsLevelStart(const std::string& level, const std::string& sublevels);  // two names
  void logAnalyticsLevelComplete(const std::string& level, const std::string& sublevels);
  void logAnalyticsLevelFail(const std::string& level, const std::string& sublevels);
  void logAnalyticsEvent(const std::string& info, float value);  // design event

  void onCreate() override;

 private:
  engine::GameAnalytics* service() const;
};
