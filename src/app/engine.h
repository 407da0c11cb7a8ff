#pragma once
// The running program: owns the log, the shared random generator, the store, the
// World and the engine's subsystems, and provides them to the game as World services.
//
// Adding a subsystem: declare its member below (after what it needs, before
// `world`), initialise it in the constructor's list and add one provide line
// in its body; a System also takes its place in FrameSystems (frame_systems.h).
//
// Stopping: game code calls requestQuit() through the QuitRequest service; the
// frame loop (headless driver, window) stops after the current frame.

#include <memory>

#include "app/options.h"
#include "platform/ads/simulated_ad_network.h"
#include "platform/analytics/analytics_journal.h"
#include "platform/analytics/journal_app_analytics.h"
#include "platform/analytics/journal_game_analytics.h"
#include "platform/app/log_output.h"
#include "platform/app/logged_link_opener.h"
#include "platform/core/log.h"
#include "platform/core/quit_request.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/haptics/recording_haptics.h"
#include "platform/input/scripted_input.h"
#include "platform/physics/physics.h"
#include "platform/store/coalesced_store.h"
#include "platform/store/store.h"
#include "platform/tween/tweens.h"

namespace engine {

class Engine final : public QuitRequest {
 public:
  // Logs to stderr and <data-dir>/trackfire.log and opens <data-dir>/progress.db.
  // The data folder must exist already (createDataDir). A run the program plays to
  // measure it (the level check) keeps its log lines to the file: `logToStderr` false.
  explicit Engine(const Options& chosen, bool logToStderr = true);
  ~Engine();  // destroys every object with its callbacks, then saves the store
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  void requestQuit() override { quitRequested_ = true; }  // stop after this frame
  bool quitRequested() const { return quitRequested_; }

  const Options options;
  Log log;
  LogOutput logOutput;  // stderr and <data-dir>/trackfire.log, first, so nothing goes unseen
  Random random;
  std::unique_ptr<Store> store;       // the file-backed store, or memory only when the file is unusable
  CoalescedStore frameSaves;          // the store the game sees: at most one write a frame
  Tweens tweens;                      // before the World: objects destroyed last may still kill theirs
  SimulatedAdNetwork ads;             // the ad network, filling or failing as --ads says
  AnalyticsJournal analyticsJournal;  // <data-dir>/analytics.jsonl
  JournalGameAnalytics gameAnalytics;
  JournalAppAnalytics appAnalytics;
  ScriptedInput input;       // driven by the autoplay and tests; a window feeds the same state
  RecordingHaptics haptics;  // counts pulses where no device can play them
  LoggedLinkOpener links;    // logs the addresses the game asks to open
  World world;
  Physics physics;  // after the World; it joins the frame in FrameSystems

 private:
  bool quitRequested_ = false;
};

}  // namespace engine
