#include "services/analytics_mediator.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"

void AnalyticsMediator::onCreate() {
  if (instance && instance.get() != this) {
    world().destroy(gameObject());
    return;
  }
  if (engine::GameAnalytics* analytics = service()) analytics->initialize();
  instance = this;
  world().keepAcrossLoads(gameObject());
  world().log().error("GA_Done_Initialization");
}

void AnalyticsMediator::GAsendprogress(engine::ProgressionStatus status, const std::string& mode,
                                       int levelnumber) {
  if (engine::GameAnalytics* analytics = service())
    analytics->progression(status, "KUV_Level_" + mode + std::to_string(levelnumber) + "1");
}

void AnalyticsMediator::AnalyticsSendLevelStart(int LevelNumber, const std::string& mode) {
  GAsendprogress(engine::ProgressionStatus::Start, mode, LevelNumber);
}

void AnalyticsMediator::AnalyticsSendLevelComplete(int LevelNumber, const std::string& mode) {
  GAsendprogress(engine::ProgressionStatus::Complete, mode, LevelNumber);
}

void AnalyticsMediator::AnalyticsSendLevelFail(int LevelNumber, const std::string& mode) {
  GAsendprogress(engine::ProgressionStatus::Fail, mode, LevelNumber);
}

void AnalyticsMediator::LogGA_Event_Start(const std::string& Level, const std::string& sublevels) {
  if (engine::GameAnalytics* analytics = service())
    analytics->progression(engine::ProgressionStatus::Start, Level, sublevels);
}

void AnalyticsMediator::LogGA_Event_Complete(const std::string& Level, const std::string& sublevels) {
  if (engine::GameAnalytics* analytics = service())
    analytics->progression(engine::ProgressionStatus::Complete, Level, sublevels);
}

void AnalyticsMediator::LogGA_Event_Fail(const std::string& Level, const std::string& sublevels) {
  if (engine::GameAnalytics* analytics = service())
    analytics->progression(engine::ProgressionStatus::Fail, Level, sublevels);
}

void AnalyticsMediator::LogGA_Event(const std::string& info, float Value) {
  if (engine::GameAnalytics* analytics = service()) analytics->design(info, Value);
}

engine::GameAnalytics* AnalyticsMediator::service() const {
  return world().findService<engine::GameAnalytics>();
}
