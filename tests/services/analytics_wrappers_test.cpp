/*
 * Checks AnalyticsMediator and AnalyticsConnection through what reaches the journal file and the
 * log. The fixture provides journal-backed services before a scene is loaded, loadWrappers creates
 * one object for each wrapper, and the next frame starts the connection's check, which ends in a
 * login event. Tests then call the wrappers through their static instance pointers and compare the
 * journal lines that were added. The last test uses a world of its own without services.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/analytics/journal_app_analytics.h"
#include "platform/analytics/journal_game_analytics.h"
#include "scenes/content_dir.h"
#include "services/analytics_connection.h"
#include "services/analytics_mediator.h"
#include "support/game_test.h"

namespace {

using engine::LogLevel;

class AnalyticsWrappersTest : public GameTest {
 protected:
  AnalyticsWrappersTest() {
    world.provide<engine::GameAnalytics>(game);
    world.provide<engine::AppAnalytics>(app);
  }
  // Members are destroyed after this body, so a check still under way finishes while the journal
  // and the log it uses exist.
  ~AnalyticsWrappersTest() override { app.waitForChecks(); }

  // A scene holding both wrappers, each on its own object.
  void loadWrappers(int scene) {
    loadScene(scene, [](engine::World& w) {
      w.create("GameAnalytics").addComponent<AnalyticsMediator>();
      w.create("AppAnalytics").addComponent<AnalyticsConnection>();
    });
  }
  int rootsNamed(const std::string& name) const {
    int count = 0;
    // The comparison counts as 1 or 0, so the sum is the number of roots with that name.
    for (const engine::GameObject* root : world.roots()) count += root->name() == name;
    return count;
  }
  std::vector<std::string> journalLines() {
    // A running check can still add its login line, so the wait comes before the read. The file is
    // then read from the top, and the result holds everything written so far.
    app.waitForChecks();
    std::ifstream in(journal.path());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  ContentDir dir;
  // The order of these members matters: the journal needs the directory and the log, and both
  // services need the journal. Destruction runs in reverse, so each goes before what it refers to.
  engine::AnalyticsJournal journal{dir.path() / "analytics.jsonl", log};
  engine::JournalGameAnalytics game{journal};
  engine::JournalAppAnalytics app{journal};
};

TEST_F(AnalyticsWrappersTest, TheFirstWrappersRegisterAndTheConnectionLogsInAfterItsCheck) {
  // The load alone registers both instances and writes the mediator's log line. The connection's
  // check waits for the first frame, which is why collecting() is false before it and true after.
  loadWrappers(0);
  EXPECT_TRUE(AnalyticsMediator::instance);
  EXPECT_TRUE(AnalyticsConnection::instance);
  EXPECT_TRUE(game.initialized());
  ASSERT_TRUE(log.contains("GA_Done_Initialization"));
  EXPECT_EQ(log.lines().front().level, LogLevel::Debug) << "a trace of the start, not an error";
  EXPECT_FALSE(app.collecting()) << "collection waits for the dependency check";
  frame();  // start: the check runs
  EXPECT_EQ(journalLines(), (std::vector<std::string>{R"({"service":"app","kind":"event","name":"login"})"}));
  EXPECT_TRUE(app.collecting());
  EXPECT_TRUE(log.contains("App analytics is available."));
}

TEST_F(AnalyticsWrappersTest, AFailedCheckLogsWhyAndLeavesCollectionOffButEventsStillGo) {
  // A plain file stands where the journal path needs a folder, so analytics.jsonl cannot be
  // created below it and the dependency check fails.
  std::ofstream(dir.path() / "blocker") << "";
  engine::AnalyticsJournal blocked(dir.path() / "blocker" / "analytics.jsonl", log);
  engine::JournalAppAnalytics blockedApp(blocked);
  // Takes the place of the service provided by the constructor, so it has to happen before the
  // wrappers are loaded.
  world.provide<engine::AppAnalytics>(blockedApp);
  loadWrappers(0);
  frame();
  blockedApp.waitForChecks();
  EXPECT_FALSE(blockedApp.collecting());
  std::vector<std::string> tail;
  // Earlier lines, such as the mediator's from the load, are left out. The last two are the
  // reason, logged as an error, and then the notice, logged at debug level.
  for (std::size_t i = log.lines().size() - 2; i < log.lines().size(); ++i) tail.push_back(log.lines()[i].text);
  EXPECT_EQ(tail, (std::vector<std::string>{"Could not resolve all app analytics dependencies: Missing",
                                            "App analytics kit is not safe to use here."}));
  EXPECT_EQ(log.lines()[log.lines().size() - 2].level, LogLevel::Error);
  EXPECT_EQ(log.lines().back().level, LogLevel::Debug);
}

TEST_F(AnalyticsWrappersTest, LevelEventsSendTheirNamesParametersAndLogLines) {
  loadWrappers(0);
  frame();
  journalLines();  // the login event is out of the way
  // Expected journal lines are complete, so field order counts too. levelQuit(4, 2) becomes
  // 2_LevelQuit_4: the second argument leads, the first ends the name, and no params are sent.
  const struct {
    std::function<void()> send;
    std::vector<std::string> journal;  // lines after the login
    const char* logLine;               // null: nothing logged
  } cases[] = {
      // a level start, in the order the level flow sends it
      {[] {
         AnalyticsMediator::instance->logAnalyticsEvent("LevelStart7", 7.0f);
         AnalyticsConnection::instance->levelStarted(7);
       },
       {R"({"service":"game","kind":"design","name":"LevelStart7","value":7})",
        R"({"service":"app","kind":"event","name":"LevelStart_","params":{"_Current_Level":"7"}})"},
       "Level Started7"},
      {[] {
         AnalyticsMediator::instance->logAnalyticsEvent("LevelComplete7", 7.0f);
         AnalyticsConnection::instance->levelComplete(7);
       },
       {R"({"service":"game","kind":"design","name":"LevelComplete7","value":7})",
        R"({"service":"app","kind":"event","name":"LevelCleared_V1","params":{"_Current_Level":"7"}})"},
       "Level Clear7"},
      {[] { AnalyticsConnection::instance->levelFail(12); },
       {R"({"service":"app","kind":"event","name":"LevelFailed_V1","params":{"_Current_Level":"12"}})"},
       "Level Failed12"},
      {[] { AnalyticsConnection::instance->levelQuit(4, 2); },
       {R"({"service":"app","kind":"event","name":"2_LevelQuit_4"})"},
       nullptr},
      {[] { AnalyticsConnection::instance->levelStarted(-3); },
       {R"({"service":"app","kind":"event","name":"LevelStart_","params":{"_Current_Level":"-3"}})"},
       "Level Started-3"},
  };
  for (const auto& c : cases) {
    // Both counts are taken just before the send, so a case sees its own lines alone. With the
    // login as line one, the first case adds two lines and the second starts comparing after
    // three.
    const std::size_t sent = journalLines().size();
    const std::size_t logged = log.lines().size();
    c.send();
    const std::vector<std::string> lines = journalLines();
    EXPECT_EQ(std::vector<std::string>(lines.begin() + sent, lines.end()), c.journal);
    if (c.logLine) {
      // One line is expected even where both wrappers are called: the connection logs the level,
      // and the mediator's design event adds nothing to the log.
      ASSERT_EQ(log.lines().size(), logged + 1);
      EXPECT_EQ(log.lines().back().text, c.logLine);
      EXPECT_EQ(log.lines().back().level, LogLevel::Debug);
    } else {
      EXPECT_EQ(log.lines().size(), logged);
    }
  }
}

TEST_F(AnalyticsWrappersTest, ProgressionEventsCarryTheirStatusAndNames) {
  loadWrappers(0);
  frame();
  const std::size_t login = journalLines().size();
  AnalyticsMediator& ga = *AnalyticsMediator::instance;
  // The name is KUV_Level_, the text, the number and a closing 1: "M" with 12 gives
  // KUV_Level_M121, and an empty text with 0 gives KUV_Level_01.
  ga.analyticsSendLevelStart(12, "M");
  ga.analyticsSendLevelComplete(0, "");
  ga.analyticsSendLevelFail(3, "M");
  ga.sendProgress(engine::ProgressionStatus::Complete, "Bonus", 40);
  // These calls pass both names on unchanged. An empty second name stays in the list as an empty
  // entry.
  ga.logAnalyticsLevelStart("World", "Stage");
  ga.logAnalyticsLevelComplete("World", "Stage");
  ga.logAnalyticsLevelFail("World", "");
  const std::vector<std::string> lines = journalLines();
  EXPECT_EQ(std::vector<std::string>(lines.begin() + login, lines.end()),
            (std::vector<std::string>{
                R"({"service":"game","kind":"progression","status":"start","names":["KUV_Level_M121"]})",
                R"({"service":"game","kind":"progression","status":"complete","names":["KUV_Level_01"]})",
                R"({"service":"game","kind":"progression","status":"fail","names":["KUV_Level_M31"]})",
                R"({"service":"game","kind":"progression","status":"complete","names":["KUV_Level_Bonus401"]})",
                R"({"service":"game","kind":"progression","status":"start","names":["World","Stage"]})",
                R"({"service":"game","kind":"progression","status":"complete","names":["World","Stage"]})",
                R"({"service":"game","kind":"progression","status":"fail","names":["World",""]})"}));
}

TEST_F(AnalyticsWrappersTest, ALaterMediatorDestroysItselfWhileALaterConnectionStaysUnregistered) {
  loadWrappers(0);
  AnalyticsMediator* firstMediator = AnalyticsMediator::instance.get();
  AnalyticsConnection* firstConnection = AnalyticsConnection::instance.get();
  // Brings a second pair while the first outlives the change of scene. The later mediator removes
  // its own object, leaving one root and one initialization line; the later connection stays,
  // making two roots and two availability lines.
  loadWrappers(1);
  // The later connection starts its check in this frame, and the wait lets that check write its
  // log line before the lines are counted.
  frame();
  app.waitForChecks();
  EXPECT_EQ(AnalyticsMediator::instance.get(), firstMediator);
  EXPECT_EQ(AnalyticsConnection::instance.get(), firstConnection);
  EXPECT_EQ(rootsNamed("GameAnalytics"), 1) << "the object of the later mediator is gone";
  EXPECT_EQ(rootsNamed("AppAnalytics"), 2) << "the later connection stays in its scene";
  EXPECT_EQ(log.countText("GA_Done_Initialization"), 1);
  EXPECT_EQ(log.countText("App analytics is available."), 2) << "the later connection still starts";

  // The first mediator must still send after the later one has gone.
  AnalyticsMediator::instance->logAnalyticsEvent("x", 1.0f);
  EXPECT_EQ(journalLines().back(), R"({"service":"game","kind":"design","name":"x","value":1})");
}

TEST(AnalyticsWrappersBareTest, WithoutServicesTheWrappersStillLogAndNothingBreaks) {
  engine::Log log;
  engine::Random random{1};
  // Nothing is provided to this world, so both wrappers start and are called without a service
  // behind them.
  engine::World bare{log, random};
  bare.batch([&] {
    bare.create("GameAnalytics").addComponent<AnalyticsMediator>();
    bare.create("AppAnalytics").addComponent<AnalyticsConnection>();
  });
  bare.step(1.0f / 60.0f);
  AnalyticsMediator::instance->logAnalyticsEvent("LevelStart1", 1.0f);
  AnalyticsConnection::instance->levelStarted(1);
  // The wrapper writes this line itself, so it appears even though there is no service to send the
  // event to.
  EXPECT_TRUE(log.contains("Level Started1"));
  // The instance pointers are static and shared with the other tests, so these wrappers are
  // destroyed before the test ends.
  bare.destroyAll();
}

}  // namespace
