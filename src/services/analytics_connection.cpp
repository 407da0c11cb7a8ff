/*
 * Sends level events to the app-analytics service and turns collection on once its dependencies
 * are found. The service is looked up anew for each event, so without one the level calls still
 * write their log line but send nothing.
 */
#include "services/analytics_connection.h"

#include <string>

#include "platform/core/world.h"

void AnalyticsConnection::onCreate() {
  if (instance) return;
  instance = this;
  world().keepAcrossLoads(gameObject());
}

void AnalyticsConnection::start() {
  engine::AppAnalytics* app = service();
  if (!app) return;
  engine::Log& log = world().log();
  // The continuation captures the log and the service instead of `this`, so it does not depend on
  // the component still being alive. Both must outlive the check.
  app->checkDependencies([&log, app](engine::DependencyStatus status) {
    if (status == engine::DependencyStatus::Available) {
      log.debug("App analytics is available.");
      (void)app->defaultApp();  // the app instance must exist before collection starts
      app->setCollectionEnabled(true);
      app->logEvent(app->loginEventName());
      return;
    }
    log.error(std::string("Could not resolve all app analytics dependencies: ") + engine::dependencyStatusName(status));
    log.debug("App analytics kit is not safe to use here.");
  });
}

void AnalyticsConnection::levelStarted(int levelNumber) { sendLevel("Level Started", "LevelStart_", levelNumber); }

void AnalyticsConnection::levelComplete(int levelNumber) { sendLevel("Level Clear", "LevelCleared_V1", levelNumber); }

void AnalyticsConnection::levelFail(int levelNumber) { sendLevel("Level Failed", "LevelFailed_V1", levelNumber); }

// Mode and level go into the event's name, not a parameter: level 7 in mode 2 sends
// "2_LevelQuit_7".
void AnalyticsConnection::levelQuit(int levelNumber, int mode) {
  if (engine::AppAnalytics* app = service())
    app->logEvent(std::to_string(mode) + "_LevelQuit_" + std::to_string(levelNumber));
}

// The level is joined to the log text without a space but sent as a separate parameter:
// levelStarted(7) logs "Level Started7" and sends "_Current_Level" as "7".
void AnalyticsConnection::sendLevel(const char* logText, const char* event, int levelNumber) {
  const std::string level = std::to_string(levelNumber);
  world().log().debug(logText + level);
  if (engine::AppAnalytics* app = service()) app->logEvent(event, {{"_Current_Level", level}});
}

engine::AppAnalytics* AnalyticsConnection::service() const { return world().findService<engine::AppAnalytics>(); }
