// SIGTERM, SIGINT and SIGHUP stop the real program as closing its window does:
// the frame it is in ends, the store is saved and closed (SQLite folds its
// write-ahead log back into the file and removes it), the log says which signal
// came, and the exit status is 0. A second signal ends the process at once.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/log.h"
#include "platform/store/sqlite_store.h"
#include "reliability/child_program.h"
#include "reliability/save_watch.h"
#include "support/program.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct Case {
  const char* name;
  int signal;
  const char* signalName;
  bool window;
};

const Case kCases[] = {
    {"HeadlessTerm", SIGTERM, "SIGTERM", false}, {"HeadlessInt", SIGINT, "SIGINT", false},
    {"HeadlessHup", SIGHUP, "SIGHUP", false},    {"WindowTerm", SIGTERM, "SIGTERM", true},
    {"WindowInt", SIGINT, "SIGINT", true},       {"WindowHup", SIGHUP, "SIGHUP", true},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

bool hasLine(const fs::path& file, const std::string& wanted) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line))
    if (line == wanted) return true;
  return false;
}

// The id the running program wrote into its data folder's lock file, or 0.
pid_t lockHolder(const fs::path& dataDir) {
  const std::string text = readBytes(dataDir / "trackfire.lock");
  return text.empty() ? 0 : static_cast<pid_t>(std::atol(text.c_str()));
}

class StopSignal : public ::testing::TestWithParam<Case> {};

TEST_P(StopSignal, EndsTheFrameSavesClosesAndExitsZero) {
  const Case& c = GetParam();
  if (c.window && std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
  TempDir data;
  SaveWatch watch(data.path());
  // A window run goes through xvfb-run, which hands its child's exit status back:
  // the signal goes to the game itself, found by the id in its lock file.
  const std::vector<std::string> args =
      c.window ? std::vector<std::string>{"--scene", "1", "--data-dir", data.path().string()}
               : std::vector<std::string>{"--headless", "--levels",          "1000", "--seed", "7",
                                          "--data-dir", data.path().string()};
  // Mesa keeps some memory to the end, which the leak checker of a sanitizer build would report.
  const std::vector<std::string> launcher =
      c.window ? std::vector<std::string>{"env", "ASAN_OPTIONS=detect_leaks=0", "xvfb-run", "-a"}
               : std::vector<std::string>{};
  ChildProgram program(args, launcher);
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(watch.waitForWrites(1, program)) << "the program never saved";
  const pid_t game = c.window ? lockHolder(data.path()) : program.pid();
  ASSERT_GT(game, 0);
  ::kill(game, c.signal);
  EXPECT_EQ(program.wait(), 0);
  EXPECT_TRUE(hasLine(data / "trackfire.log", std::string("info: stopped by ") + c.signalName));
  EXPECT_FALSE(fs::exists(data / "progress.db-wal")) << "the store was not closed";
  engine::Log log;
  EXPECT_NE(engine::SqliteStore::open(data / "progress.db", log), nullptr);
  EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& signal) { return std::string(signal.param.name); });

// Both signals reach a stopped program together, so the second comes while the
// frame of the first is still running.
TEST(StopSignal, ASecondSignalEndsTheProgramAtOnce) {
  TempDir data;
  SaveWatch watch(data.path());
  ChildProgram program({"--headless", "--levels", "1000", "--seed", "7", "--data-dir", data.path().string()});
  ASSERT_TRUE(watch.waitForWrites(20, program));
  program.signal(SIGSTOP);
  program.signal(SIGTERM);
  program.signal(SIGINT);
  program.signal(SIGCONT);
  EXPECT_EQ(program.wait(), -1) << "the program ended by itself after two signals";
}

}  // namespace
