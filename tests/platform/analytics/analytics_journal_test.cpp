/*
 * Checks a journal that writes analytics events to a file as one JSON object per line. The game
 * and the app service share one journal, so their lines appear in the order of the calls. The
 * tests read the file while the journal is still open, which means that a line has to be in the
 * file once its call returns. A path that can't be opened costs one logged error, after which
 * events are dropped and the dependency check reports the service as missing.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/analytics/analytics_journal.h"
#include "platform/analytics/journal_app_analytics.h"
#include "platform/analytics/journal_game_analytics.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

// A file that can't be opened gives an empty list, because the first getline already fails.
std::vector<std::string> readLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class AnalyticsJournalTest : public ::testing::Test {
 protected:
  // The order of these members matters. Each is built from those above it and destroyed before
  // them, so the journal is closed before the folder goes.
  TempDir dir;
  Log log;
  // The test does not create "data" itself; the journal has to make the folder.
  std::filesystem::path file = dir.path() / "data" / "analytics.jsonl";
  AnalyticsJournal journal{file, log};
  JournalGameAnalytics game{journal};
  JournalAppAnalytics app{journal};
};

TEST_F(AnalyticsJournalTest, EveryEventIsOneLineInTheOrderSent) {
  const struct {
    std::function<void(JournalGameAnalytics&, JournalAppAnalytics&)> send;
    const char* line;
  } cases[] = {
      {[](auto& g, auto&) { g.design("LevelStart3", 3.0f); },
       R"({"service":"game","kind":"design","name":"LevelStart3","value":3})"},
      {[](auto& g, auto&) { g.design("Speed", 2.5f); },
       R"({"service":"game","kind":"design","name":"Speed","value":2.5})"},
      {[](auto& g, auto&) { g.progression(ProgressionStatus::Fail, "KUV_Level_M31"); },
       R"({"service":"game","kind":"progression","status":"fail","names":["KUV_Level_M31"]})"},
      {[](auto& g, auto&) { g.progression(ProgressionStatus::Start, "World", "Stage 2"); },
       R"({"service":"game","kind":"progression","status":"start","names":["World","Stage 2"]})"},
      {[](auto&, auto& a) {
         // The quote inside the value must come out escaped, or the line would not be valid JSON.
         // In the case after this one there are no parameters, and the "params" key is left out
         // altogether.
         a.logEvent("LevelStart_", {{"_Current_Level", "3"}, {"b", "x\"y"}});
       },
       R"({"service":"app","kind":"event","name":"LevelStart_","params":{"_Current_Level":"3","b":"x\"y"}})"},
      {[](auto&, auto& a) { a.logEvent("2_LevelQuit_4"); },
       R"({"service":"app","kind":"event","name":"2_LevelQuit_4"})"},
  };
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    c.send(game, app);
    expected.push_back(c.line);
  }
  EXPECT_EQ(readLines(file), expected);
}

TEST_F(AnalyticsJournalTest, WritesFromManyThreadsLandAsWholeLines) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([this, t] {
      for (int i = 0; i < 200; ++i) app.logEvent("e", {{"thread", std::to_string(t)}, {"i", std::to_string(i)}});
    });
  // All writers must be finished before the file is read, or lines could still be missing.
  for (std::thread& thread : threads) thread.join();
  const std::vector<std::string> lines = readLines(file);
  // 8 threads with 200 events each make 1600 lines. Two writes mixed into one line would upset the
  // count or fail to parse below.
  ASSERT_EQ(lines.size(), 1600u);
  for (const std::string& line : lines) ASSERT_TRUE(nlohmann::json::accept(line)) << line;
}

TEST_F(AnalyticsJournalTest, ALaterRunAppendsToTheSameFile) {
  game.design("first", 1.0f);
  {
    // Opens the same file a second time while the fixture's journal still has it open. Had it
    // truncated the file, "first" would be lost and one line would remain.
    AnalyticsJournal again(file, log);
    JournalGameAnalytics(again).design("second", 2.0f);
  }
  EXPECT_EQ(readLines(file).size(), 2u);
}

TEST_F(AnalyticsJournalTest, AnUnwritableFileIsReportedOnceAndEventsAreDropped) {
  // A plain file in place of the parent folder makes opening the journal fail without relying on
  // file permissions.
  std::ofstream(dir.path() / "blocker") << "a file where a folder should be";
  AnalyticsJournal blocked(dir.path() / "blocker" / "analytics.jsonl", log);
  JournalGameAnalytics blockedGame(blocked);
  EXPECT_FALSE(blocked.writable());
  blockedGame.design("a", 1.0f);
  blockedGame.design("b", 1.0f);
  // One error for the journal, not one for each of the two dropped events.
  EXPECT_EQ(log.count(LogLevel::Error), 1);
}

TEST_F(AnalyticsJournalTest, TheDependencyCheckFindsTheServiceAvailableWhenTheJournalWrites) {
  std::ofstream(dir.path() / "blocker") << "";
  AnalyticsJournal blocked(dir.path() / "blocker" / "analytics.jsonl", log);
  JournalAppAnalytics blockedApp(blocked);
  // Both start at the opposite of the expected answer, so a callback that never runs fails the
  // test.
  DependencyStatus good = DependencyStatus::Failed, bad = DependencyStatus::Available;
  std::thread::id worker;
  app.checkDependencies([&](DependencyStatus s) {
    good = s;
    worker = std::this_thread::get_id();
  });
  blockedApp.checkDependencies([&](DependencyStatus s) { bad = s; });
  // The callbacks write to locals of this test from other threads, so both waits must come before
  // the values are read and before the test returns.
  app.waitForChecks();
  blockedApp.waitForChecks();
  EXPECT_EQ(good, DependencyStatus::Available);
  EXPECT_EQ(bad, DependencyStatus::Missing);
  EXPECT_NE(worker, std::this_thread::get_id()) << "the continuation runs on a worker";
}

}  // namespace
}  // namespace engine
