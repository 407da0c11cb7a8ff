/*
 * Keeps a steady-clock deadline that each wait sleeps towards and then moves on, and separately
 * sums frame lengths into an average and a worst case.
 */
#include "platform/app/frame_pacer.h"

#include <algorithm>
#include <cstdio>
#include <thread>

namespace engine {

// The rate must be above zero, as the period is its inverse: 60 gives about 16.7 ms.
FramePacer::FramePacer(double framesPerSecond)
    : period_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond))),
      next_(Clock::now() + period_) {}

void FramePacer::wait() {
  // Read before sleeping, so planNext() judges how late the frame was, not how long the sleep
  // overran. With a 10 ms period and a deadline of 100, arriving at 105 plans 110, but arriving at
  // 115 plans 125.
  const Clock::time_point now = Clock::now();
  if (now < next_) std::this_thread::sleep_until(next_);
  planNext(now);
}

void FramePacer::waitForEvents(Window& window) {
  const Clock::time_point now = Clock::now();
  if (now < next_) window.waitEvents(std::chrono::duration<double>(next_ - now).count());
  planNext(now);
}

// A frame that ran more than a period late does not make the next ones hurry.
void FramePacer::planNext(Clock::time_point now) { next_ = now > next_ + period_ ? now + period_ : next_ + period_; }

void FrameStats::add(double seconds) {
  ++frames_;
  total_ += seconds;
  worst_ = std::max(worst_, seconds);
}

double FrameStats::averageFps() const { return total_ > 0.0 ? frames_ / total_ : 0.0; }

double FrameStats::worstMilliseconds() const { return worst_ * 1000.0; }

std::string FrameStats::line() const {
  char text[64];
  std::snprintf(text, sizeof text, "fps %.1f worst-ms %.1f", averageFps(), worstMilliseconds());
  return text;
}

}  // namespace engine
