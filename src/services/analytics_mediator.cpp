/*
 * Forwards progression and design events to the game-analytics service. The live mediator
 * initializes the service as it is created, and every send looks the service up again and does
 * nothing if there is none. The level calls build one event name through sendProgress, while the
 * log calls pass on the names they are given.
 */
#include "services/analytics_mediator.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"

void AnalyticsMediator::onCreate() {
  // A duplicate leaves before the service is initialized, so it neither starts the service a
  // second time nor replaces `instance`.
  if (instance && instance.get() != this) {
    world().destroy(gameObject());
    return;
  }
  // A missing service does not stop the mediator from becoming the instance, and the log line
  // below is written either way.
  if (engine::GameAnalytics* analytics = service()) analytics->initialize();
  instance = this;
  world().keepAcrossLoads(gameObject());
  world().log().debug("GA_Done_Initialization");
}

void AnalyticsMediator::sendProgress(engine::ProgressionStatus status, const std::string& mode, int levelNumber) {
  if (engine::GameAnalytics* analytics = service())
    analytics->progression(status, "KUV_Level_" + mode + std::to_string(levelNumber) + "1");
}

void AnalyticsMediator::analyticsSendLevelStart(int levelNumber, const std::string& mode) {
  sendProgress(engine::ProgressionStatus::Start, mode, levelNumber);
}

void AnalyticsMediator::analyticsSendLevelComplete(int levelNumber, const std::string& mode) {
  sendProgress(engine::ProgressionStatus::Complete, mode, levelNumber);
}

void AnalyticsMediator::analyticsSendLevelFail(int levelNumber, const std::string& mode) {
  sendProgress(engine::ProgressionStatus::Fail, mode, levelNumber);
}

// Level and sublevel travel as two separate names, unchanged; the "KUV_Level_" prefix is not added
// here.
void AnalyticsMediator::logAnalyticsLevelStart(const std::string& level, const std::string& sublevels) {
  if (engine::GameAnalytics* analytics = service())
    analytics->progression(engine::ProgressionStatus::Start, level, sublevels);
}

void AnalyticsMediator::logAnalyticsLevelComplete(const std::string& level, const std::string& sublevels) {
  if (engine::GameAnalytics* analytics = service())
    analytics->progression(engine::ProgressionStatus::Complete, level, sublevels);
}

void AnalyticsMediator::logAnalyticsLevelFail(const std::string& level, const std::string& sublevels) {
  if (engine::GameAnalytics* analytics = service())
    analytics->progression(engine::ProgressionStatus::Fail, level, sublevels);
}

void AnalyticsMediator::logAnalyticsEvent(const std::string& info, float value) {
  if (engine::GameAnalytics* analytics = service()) analytics->design(info, value);
}

engine::GameAnalytics* AnalyticsMediator::service() const { return world().findService<engine::GameAnalytics>(); }
