/*
 * Checks that a Log loses no line when four threads write at once, and that its memory is bounded
 * while its sinks are not.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/log.h"

namespace engine {
namespace {

TEST(LogTest, LinesWrittenFromManyThreadsAreAllKeptWholeAndReachTheSinks) {
  Log log;
  // Atomic because the sink is reached by lines from all four threads.
  std::atomic<int> sunk{0};
  log.addSink([&](const LogLine&) { ++sunk; });
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&log, t] {
      // Threads 1 and 3 write errors, 2 x 500 = 1000; threads 0 and 2 write 500 info lines each.
      for (int i = 0; i < 500; ++i) (t % 2 ? log.error("e") : log.info("thread " + std::to_string(t)));
    });
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(log.count(LogLevel::Error), 1000);
  EXPECT_EQ(log.countText("thread 0"), 500);
  EXPECT_EQ(log.countText("thread 2"), 500);
  EXPECT_EQ(sunk.load(), 2000);
}

TEST(LogTest, MemoryKeepsTheNewestLinesWhileTheSinksGetEveryOne) {
  Log log;
  int sunk = 0;
  log.addSink([&](const LogLine&) { ++sunk; });
  const int written = static_cast<int>(Log::kLimit) + 10;
  for (int i = 0; i < written; ++i) log.info("line " + std::to_string(i));
  EXPECT_EQ(log.lines().size(), Log::kLimit);
  EXPECT_EQ(log.lines().front().text, "line 10");
  EXPECT_EQ(log.lines().back().text, "line " + std::to_string(written - 1));
  EXPECT_EQ(sunk, written);
}

}  // namespace
}  // namespace engine
