// The real program with its log and analytics files on a full disk (links to
// /dev/full), then given room again (the links pointed at real files) while it
// plays: each file's trouble is said once on stderr, its return once, and the
// lines held meanwhile reach the file, so that it ends as on a disk with room.

#include <gtest/gtest.h>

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

std::vector<std::string> withoutAppStart(std::vector<std::string> lines) {
  std::erase_if(lines, [](const std::string& line) {
    return line == "debug: App analytics is available." ||
           line == R"({"service":"app","kind":"event","name":"login"})" ||
           line.starts_with("error: Could not resolve all app analytics dependencies") ||
           line == "debug: App analytics kit is not safe to use here.";
  });
  return lines;
}

std::vector<std::string> playing(const TempDir& data) {
  return {"--headless", "--levels", "100", "--seed", "7", "--data-dir", data.path().string(), "--verbose"};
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
  ChildProgram program(playing(data), {"sh", "-c", R"(exec "$0" "$@" 2>)" + err.string()});
  ASSERT_TRUE(waitForLine(err, logStopped, program));
  ASSERT_TRUE(waitForLine(err, analyticsStopped, program));
  repoint(log, room / "trackfire.log");
  repoint(analytics, room / "analytics.jsonl");
  ASSERT_EQ(program.wait(), 0);

  const std::vector<std::string> said = linesOf(readBytes(err));
  for (const std::string& line : {logStopped, logAgain, analyticsStopped, analyticsAgain})
    EXPECT_EQ(linesStarting(said, line), 1) << line;
  // Nothing was lost: the files hold what a run on a disk with room writes, and
  // the four lines about the gaps. Whether app analytics starts (its login event
  // and its line) depends on the journal being written when it is checked for.
  TempDir roomy;
  ASSERT_EQ(runTrackfire(playing(roomy)).exitCode, 0);
  const std::vector<std::string> written = withoutAppStart(linesOf(readBytes(room / "trackfire.log")));
  EXPECT_EQ(written.size(), withoutAppStart(linesOf(readBytes(roomy / "trackfire.log"))).size() + 4);
  EXPECT_EQ(linesStarting(written, logStopped), 1) << "the held lines say where the gap was";
  const std::vector<std::string> events = withoutAppStart(linesOf(readBytes(room / "analytics.jsonl")));
  EXPECT_EQ(events.size(), withoutAppStart(linesOf(readBytes(roomy / "analytics.jsonl"))).size());
  for (const std::string& event : events) EXPECT_TRUE(nlohmann::json::accept(event)) << event;
}

}  // namespace
