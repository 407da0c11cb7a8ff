/*
 * Reports level progress to the app-analytics service, with its own instance apart from that of
 * AnalyticsConnection. After a successful dependency check, start() switches collection on and
 * sends the login event; the level methods do not wait for that check.
 */
#include "services/firebase_connection.h"

#include <string>

#include "platform/core/world.h"

void FirebaseConnection::onCreate() {
  // The first connection wins, and the static reference is left as it is.
  if (instance) return;
  instance = this;
  world().keepAcrossLoads(gameObject());
}

void FirebaseConnection::start() {
  engine::AppAnalytics* app = service();
  // Without a service there is nothing to check, and nothing is logged.
  if (!app) return;
  engine::Log& log = world().log();
  app->checkDependencies([&log, app](engine::DependencyStatus status) {
    if (status == engine::DependencyStatus::Available) {
      log.info("App analytics is available.");
      (void)app->defaultApp();  // the app instance must exist before collection starts
      app->setCollectionEnabled(true);
      // Sent after collection is switched on, so the order of these calls matters.
      app->logEvent(app->loginEventName());
      return;
    }
    log.error(std::string("Could not resolve all app analytics dependencies: ") +
              engine::dependencyStatusName(status));
    log.info("App analytics kit is not safe to use here.");
  });
}

void FirebaseConnection::LevelStarted(int LevelNumber) {
  sendLevel("Level Started", "LevelStart_", LevelNumber);
}

void FirebaseConnection::LevelComplete(int LevelNumber) {
  sendLevel("Level Clear", "LevelCleared_V1", LevelNumber);
}

void FirebaseConnection::LevelFail(int LevelNumber) {
  sendLevel("Level Failed", "LevelFailed_V1", LevelNumber);
}

// Level and mode are both part of the name: level 3 in mode 1 sends 1_LevelQuit_3.
void FirebaseConnection::LevelQuit(int LevelNumber, int mode) {
  if (engine::AppAnalytics* app = service())
    app->logEvent(std::to_string(mode) + "_LevelQuit_" + std::to_string(LevelNumber));
}

// The number is turned into text once, for both the log line and the event parameter.
void FirebaseConnection::sendLevel(const char* logText, const char* event, int LevelNumber) {
  const std::string level = std::to_string(LevelNumber);
  world().log().info(logText + level);
  if (engine::AppAnalytics* app = service()) app->logEvent(event, {{"_Current_Level", level}});
}

engine::AppAnalytics* FirebaseConnection::service() const {
  return world().findService<engine::AppAnalytics>();
}
