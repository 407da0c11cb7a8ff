// A long headless run keeps its memory flat: the real program plays level after
// level, and its resident memory after level 100 (start-up and first-use
// allocations are done by then) stays near that figure to the end.
// TRACKFIRE_SOAK_LEVELS sets the length (scripts/torture runs 30,000 levels).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX asks the program to declare it

namespace {

constexpr int kSettledLevel = 100;
constexpr long kSampleEvery = 50;  // levels between two readings of the resident figure

// What a run may grow by after its settled level: 2 MB over 30,000 levels, the
// same share a level in a shorter run, but never less than the allocator's own
// give and take (steps of up to 200 KB). A leak of half a kilobyte a level fails
// within the thousand levels of ./test. The growth is read from the run's last
// readings, not its highest one: on a loaded machine one reading has caught a
// passing peak of 500 KB that the readings after it no longer showed.
long allowedGrowthKb(int levels) {
  constexpr long kLongRunKb = 2048, kLongRunLevels = 30000, kFloorKb = 300;
  return std::max(kFloorKb, kLongRunKb * (levels - kSettledLevel) / (kLongRunLevels - kSettledLevel));
}

// The middle of the last five readings: where the run ends up, whatever one
// reading caught in passing.
long lateFigure(std::vector<long> readings) {
  const auto late = readings.end() - std::min<std::ptrdiff_t>(5, std::ssize(readings));
  std::nth_element(late, late + (readings.end() - late) / 2, readings.end());
  return *(late + (readings.end() - late) / 2);
}

int soakLevels() {
  const char* text = std::getenv("TRACKFIRE_SOAK_LEVELS");
  return text && *text ? std::atoi(text) : 1000;
}

// The program with its standard output on a pipe, read a line at a time.
class ProgramLines {
 public:
  explicit ProgramLines(std::vector<std::string> args) {
    args.insert(args.begin(), TRACKFIRE_BINARY);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    int ends[2];
    if (pipe(ends) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    out_ = fdopen(ends[0], "r");
  }
  ~ProgramLines() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      wait();
    }
    if (out_) fclose(out_);
  }
  ProgramLines(const ProgramLines&) = delete;
  ProgramLines& operator=(const ProgramLines&) = delete;

  std::optional<std::string> nextLine() {
    std::string line;
    for (int c; out_ && (c = fgetc(out_)) != EOF;) {
      if (c == '\n') return line;
      line += static_cast<char>(c);
    }
    return std::nullopt;
  }

  // VmRSS of /proc/<pid>/status in kilobytes; -1 once the program is gone.
  long residentKilobytes() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string field; status >> field;) {
      if (field == "VmRSS:") {
        long kilobytes = -1;
        status >> kilobytes;
        return kilobytes;
      }
    }
    return -1;
  }

  int wait() {
    int status = 0;
    if (pid_ <= 0 || waitpid(pid_, &status, 0) != pid_) return -1;
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  FILE* out_ = nullptr;
};

TEST(Soak, ResidentMemoryStaysFlatOverALongHeadlessRun) {
  const int levels = soakLevels();
  ASSERT_GT(levels, kSettledLevel);
  TempDir data;
  ProgramLines program({"--headless", "--levels", std::to_string(levels), "--seed", "3", "--ads", "fill", "--data-dir",
                        data.path().string()});
  long settled = -1, highest = -1;
  std::vector<long> readings;
  int played = 0;
  while (const auto line = program.nextLine()) {
    ++played;
    if (played < kSettledLevel || (played % kSampleEvery != 0 && played != levels)) continue;
    const long now = program.residentKilobytes();
    if (now < 0) continue;  // the last level's line can come as the program ends
    if (played == kSettledLevel) settled = now;
    highest = std::max(highest, now);
    readings.push_back(now);
  }
  EXPECT_EQ(program.wait(), 0);
  ASSERT_EQ(played, levels);
  ASSERT_GT(settled, 0);
  const long late = lateFigure(readings);
  std::printf("soak: %d levels, resident at level %d: %ld KB, at the end: %ld KB, highest after level %d: %ld KB\n",
              levels, kSettledLevel, settled, late, kSettledLevel, highest);
  EXPECT_LE(late - settled, allowedGrowthKb(levels)) << "resident memory grows with the levels played";
}

}  // namespace
