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

  // Progression event named "KUV_Level_" + mode + levelnumber + "1": mode M, level 12 gives KUV_Level_M121.
  void GAsendprogress(engine::ProgressionStatus status, const std::string& mode, int levelnumber);
  void AnalyticsSendLevelStart(int LevelNumber, const std::string& mode);     // status start
  void AnalyticsSendLevelComplete(int LevelNumber, const std::string& mode);  // status complete
  void AnalyticsSendLevelFail(int LevelNumber, const std::string& mode);      // status fail
  void LogGA_Event_Start(const std::string& Level, const std::string& sublevels);     // two names
  void LogGA_Event_Complete(const std::string& Level, const std::string& sublevels);
  void LogGA_Event_Fail(const std::string& Level, const std::string& sublevels);
  void LogGA_Event(const std::string& info, float Value);  // design event

  void onCreate() override;

 private:
  engine::GameAnalytics* service() const;
};
