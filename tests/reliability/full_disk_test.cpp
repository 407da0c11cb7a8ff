// The real program with its log and analytics files on a full disk (links to
// /dev/full), then given room again (the links pointed at real files) while it
// plays: each file's trouble is said once on stderr, its return once, and the
// lines held meanwhile reach the file.

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "reliability/child_program.h"
#include "reliability/save_watch.h"
#include "support/program.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

void repoint(const fs::path& link, const fs::path& target) {
  const fs::path next = link.string() + ".next";
  fs::create_symlink(target, next);
  fs::rename(next, link);
}

int linesStarting(const std::vector<std::string>& lines, const std::string& start) {
  return static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); }));
}

// Waits until the program's stderr holds a line starting so; false when it ended first.
bool waitForLine(const fs::path& err, const std::string& start, ChildProgram& program) {
  while (program.running()) {
    const std::vector<std::string> lines = linesOf(readBytes(err));
    if (linesStarting(lines, start) > 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

TEST(FullDisk, TheLogAndTheAnalyticsSayWhenWritingStopsAndStartsAgainAndWriteOn) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  TempDir data, room, capture;
  const fs::path log = data / "trackfire.log", analytics = data / "analytics.jsonl", err = capture / "err";
  fs::create_symlink("/dev/full", log);
  fs::create_symlink("/dev/full", analytics);
  const std::string logStopped = "error: cannot write the log file " + log.string() + " (No space left on device)";
  const std::string logAgain = "info: the log file " + log.string() + " is written again";
  const std::string analyticsStopped = "error: Cannot write the analytics journal " + analytics.string();
  const std::string analyticsAgain = "info: The analytics journal " + analytics.string() + " is written again";
  // The shell keeps the program's stderr, which the full log file cannot.
  ChildProgram program({"--headless", "--levels", "1000", "--seed", "7", "--data-dir", data.path().string()},
                       {"sh", "-c", "exec \"$0\" \"$@\" 2>" + err.string()});
  ASSERT_TRUE(waitForLine(err, logStopped, program));
  ASSERT_TRUE(waitForLine(err, analyticsStopped, program));
  repoint(log, room / "trackfire.log");
  repoint(analytics, room / "analytics.jsonl");
  ASSERT_TRUE(waitForLine(err, logAgain, program));
  ASSERT_TRUE(waitForLine(err, analyticsAgain, program));
  program.signal(SIGTERM);
  ASSERT_EQ(program.wait(), 0);

  const std::vector<std::string> said = linesOf(readBytes(err));
  for (const std::string& line : {logStopped, logAgain, analyticsStopped, analyticsAgain})
    EXPECT_EQ(linesStarting(said, line), 1) << line;
  const std::vector<std::string> written = linesOf(readBytes(room / "trackfire.log"));
  EXPECT_EQ(linesStarting(written, logStopped), 1) << "the held lines say where the gap was";
  EXPECT_EQ(linesStarting(written, "info: stopped by SIGTERM"), 1) << "the log writes on to the end";
  const std::vector<std::string> events = linesOf(readBytes(room / "analytics.jsonl"));
  for (const char* held : {R"({"service":"app","kind":"event","name":"login"})",
                           R"({"service":"game","kind":"design","name":"LevelStart1","value":1})"})
    EXPECT_NE(std::find(events.begin(), events.end(), held), events.end()) << "a held event is lost: " << held;
  for (const std::string& event : events) EXPECT_TRUE(nlohmann::json::accept(event)) << event;
}

}  // namespace
