#pragma once
// Behaviour tests on the real scene table: the bundled content, tweens and the
// in-memory store, with helpers to play a stored level up to its completion.

#include <string>
#include <vector>

#include "flow/ui_manager.h"
#include "hubs/global_event_system.h"
#include "hubs/reference_manager.h"
#include "platform/analytics/app_analytics.h"
#include "platform/analytics/game_analytics.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "scenes/game_content.h"
#include "support/call_counter.h"
#include "support/game_test.h"

// Both analytics services, writing what they are sent into one list:
// "game LevelStart3 3" for a design event, "app LevelStart_ 3" for a level event.
class AnalyticsRecorder : public engine::GameAnalytics, public engine::AppAnalytics {
 public:
  std::vector<std::string> sent;

  void initialize() override {}
  void progression(engine::ProgressionStatus, const std::string&) override {}
  void progression(engine::ProgressionStatus, const std::string&, const std::string&) override {}
  void design(const std::string& name, float value) override;
  void checkDependencies(CheckDone done) override { done(engine::DependencyStatus::Available); }
  const std::string& defaultApp() const override { return app_; }
  void setCollectionEnabled(bool) override {}
  void logEvent(const std::string& name) override { sent.push_back("app " + name); }
  void logEvent(const std::string& name, const engine::EventParameters& parameters) override;
  std::string loginEventName() const override { return "login"; }

 private:
  std::string app_ = "[DEFAULT]";
};

class GameplayTest : public GameTest {
 protected:
  GameplayTest();
  ~GameplayTest() override;  // puts back the run-wide values a level sets

  void startServices();  // the ad manager (with no network) and the analytics, as scene 0 makes them

  void playLevel(int storedLevel);                   // loads scene 2 with that level stored and runs its start steps
  void completeLevel();                              // the rig reaches the finish
  bool press(const std::string& button);             // presses the named control; false when it ignored the press
  std::string label(const std::string& name) const;  // text of a label
  CallCounter& listen(MissionEvent& event);          // a probe subscribed to the event
  bool shown(const std::string& name) const;         // the object exists and is active
  GlobalEventSystem& hub() const { return *ReferenceManager::instance->globalEventSystem; }
  UiManager& screens() const { return *UiManager::instance; }

  GameContent content;
  engine::Tweens tweens;
  AnalyticsRecorder analytics;
};
