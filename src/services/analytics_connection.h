#pragma once
// The app-analytics wrapper: level events with the level number as a text
// parameter. The first connection becomes `instance` and survives scene
// loads; a later one is neither registered nor removed. Its start step checks
// the service's dependencies; the check's continuation may run on a worker
// thread and touches only the log and the service.

#include "platform/analytics/app_analytics.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class AnalyticsConnection : public engine::Behaviour<AnalyticsConnection> {
 public:
  static inline engine::Ref<AnalyticsConnection> instance;  // the live connection

  void levelStarted(int levelNumber);         // logs "Level Started<n>", sends "LevelStart_"
  void levelComplete(int levelNumber);        // logs "Level Clear<n>", sends "LevelCleared_V1"
  void levelFail(int levelNumber);            // logs "Level Failed<n>", sends "LevelFailed_V1"
  void levelQuit(int levelNumber, int mode);  // sends "<mode>_LevelQuit_<n>", no log

  void onCreate() override;
  void start() override;

 private:
  engine::AppAnalytics* service() const;
  void sendLevel(const char* logText, const char* event, int levelNumber);
};
