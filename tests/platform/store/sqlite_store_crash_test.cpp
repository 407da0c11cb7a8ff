// A save interrupted at any moment leaves the last completed save: a child
// process saves generation after generation to several keys and is killed at
// random moments; every time, the file opens cleanly and all keys agree.
// The random wait starts once the child has completed a save, so that a slow
// or busy machine still kills it in the middle of its saves, not before them.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>

#include "platform/store/sqlite_store.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

constexpr int kKeys = 5;
constexpr int kRounds = 40;

std::string key(int k) { return "Generation " + std::to_string(k); }

[[noreturn]] void saveGenerationsUntilKilled(const std::filesystem::path& file, int savedPipe) {
  Log log;
  auto store = SqliteStore::open(file, log);
  if (!store) _exit(3);
  int generation = store->getInt(key(0), 0);
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < giveUp) {
    ++generation;
    for (int k = 0; k < kKeys; ++k) store->setInt(key(k), generation);
    if (!store->save()) _exit(4);
    if (savedPipe >= 0) {
      const char saved = 's';
      if (write(savedPipe, &saved, 1) != 1) _exit(5);
      close(savedPipe);
      savedPipe = -1;
    }
  }
  _exit(0);
}

TEST(SqliteStoreCrash, AKillDuringSavesLeavesOneWholeGenerationEveryTime) {
  TempDir dir;
  const auto file = dir / "progress.db";
  std::mt19937 pick(20261223);
  std::uniform_int_distribution<int> waitMicroseconds(500, 12000);
  int lastGeneration = 0;
  for (int round = 0; round < kRounds; ++round) {
    int saved[2];
    ASSERT_EQ(pipe(saved), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(saved[0]);
      saveGenerationsUntilKilled(file, saved[1]);
    }
    close(saved[1]);
    char firstSave = 0;
    ASSERT_EQ(read(saved[0], &firstSave, 1), 1) << "round " << round << ": the child never completed a save";
    close(saved[0]);
    usleep(static_cast<useconds_t>(waitMicroseconds(pick)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the child ended by itself, status " << status;

    Log log;
    auto store = SqliteStore::open(file, log);
    ASSERT_TRUE(store);
    ASSERT_EQ(log.count(LogLevel::Error), 0) << "round " << round << ": " << log.lines().front().text;
    const int generation = store->getInt(key(0), 0);
    for (int k = 1; k < kKeys; ++k) ASSERT_EQ(store->getInt(key(k), 0), generation) << "round " << round;
    EXPECT_GE(generation, lastGeneration) << "a completed save was lost";
    lastGeneration = generation;
  }
}

}  // namespace
}  // namespace engine
