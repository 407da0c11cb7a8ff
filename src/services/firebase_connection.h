#pragma once
// The app-analytics wrapper: level events with the level number as a text
// parameter. The first connection becomes `instance` and survives scene
// loads; a later one is neither registered nor removed. Its start step checks
// the service's dependencies; the check's continuation may run on a worker
// thread and touches only the log and the service.

#include "platform/analytics/app_analytics.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class FirebaseConnection : public engine::Behaviour<FirebaseConnection> {
 public:
  static inline engine::Ref<FirebaseConnection> instance;  // the live connection

  void LevelStarted(int LevelNumber);           // logs "Level Started<n>", sends "LevelStart_"
  void LevelComplete(int LevelNumber);          // logs "Level Clear<n>", sends "LevelCleared_V1"
  void LevelFail(int LevelNumber);              // logs "Level Failed<n>", sends "LevelFailed_V1"
  void LevelQuit(int LevelNumber, int mode);    // sends "<mode>_LevelQuit_<n>", no log

  void onCreate() override;
  void start() override;

 private:
  engine::AppAnalytics* service() const;
  void sendLevel(const char* logText, const char* event, int LevelNumber);
};
