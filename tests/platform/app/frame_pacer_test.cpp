#include "platform/app/frame_pacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using engine::FramePacer;
using engine::FrameStats;

TEST(FrameStats, TheLineGivesTheAverageRateAndTheSlowestFrame) {
  FrameStats stats;
  EXPECT_EQ(stats.line(), "fps 0.0 worst-ms 0.0") << "no frames yet";
  for (int k = 0; k < 59; ++k) stats.add(1.0 / 60.0);
  stats.add(0.05);
  EXPECT_EQ(stats.frames(), 60);
  EXPECT_NEAR(stats.averageFps(), 60.0 / (59.0 / 60.0 + 0.05), 1e-9);
  EXPECT_EQ(stats.line(), "fps 58.1 worst-ms 50.0");
}

// Frames that cost nothing are held to the rate; a stall does not make the next frames hurry.
TEST(FramePacer, HoldsQuickFramesToTheRateAndForgetsAStall) {
  using Clock = std::chrono::steady_clock;
  FramePacer pacer(100.0);
  const Clock::time_point start = Clock::now();
  for (int k = 0; k < 10; ++k) pacer.wait();
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(95));

  std::this_thread::sleep_for(std::chrono::milliseconds(60));  // six frames late
  pacer.wait();
  const Clock::time_point afterStall = Clock::now();
  pacer.wait();
  EXPECT_GE(Clock::now() - afterStall, std::chrono::milliseconds(5)) << "the next frame waits its period again";
}

}  // namespace
