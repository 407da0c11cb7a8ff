/*
 * Moves the clocks of a lane's tweens and works out the progress that the derived lane writes to
 * its targets. advance() handles delay, loops and ending for each record, eases whole runs at
 * once, calls apply(), and then reports the tweens that ended. Records are only marked dead or set
 * aside during a pass, so indexes hold until settle() compacts the arrays. Each slot's position
 * must follow its record whenever that moves.
 */
#include "platform/tween/tween_lane.h"

#include <algorithm>

namespace engine {

namespace {

// Float frame times summed up may fall a little short of the duration.
bool loopOver(const TweenTiming& t) { return t.elapsed + 1e-4f + t.duration * 1e-5f >= t.duration; }

}  // namespace

TweenTiming& TweenLane::timing(std::uint32_t position) {
  // The top bit selects the array and the rest is the index: kPending | 2 means pending_[2].
  return position & kPending ? pending_[position & ~kPending] : timings_[position];
}

void TweenLane::kill(std::uint32_t position) {
  timing(position).dead = true;
  hasDead_ = true;
}

std::uint32_t TweenLane::addTiming(TweenTiming timing, bool duringPass) {
  if (duringPass) {
    pending_.push_back(timing);
    return static_cast<std::uint32_t>(pending_.size() - 1) | kPending;
  }
  timings_.push_back(timing);
  return static_cast<std::uint32_t>(timings_.size() - 1);
}

float TweenLane::progress(const TweenTiming& t) {
  const float p = t.duration > 0.0f ? std::min(t.elapsed * t.rate, 1.0f) : 1.0f;
  return t.backwards ? 1.0f - p : p;
}

void TweenLane::advance(std::vector<TweenSlot>& slots, float gameSeconds, float realSeconds,
                        std::vector<FinishedTween>& finished) {
  const std::size_t count = timings_.size();
  eased_.resize(count);
  steps_.resize(count);
  TweenTiming* const timings = timings_.data();
  float* const eased = eased_.data();
  Step* const steps = steps_.data();
  for (std::size_t i = 0; i < count; ++i) {
    TweenTiming& t = timings[i];
    // Dead and waiting records open runs too, so the runs cover the whole array without gaps and
    // each one ends where the next begins.
    if (i == 0 || t.ease != timings[i - 1].ease) runs_.push_back(static_cast<std::uint32_t>(i));
    // Skipped records lie inside the eased spans, so they need a defined input.
    eased[i] = 0.0f;
    steps[i] = kSkip;
    if (t.dead) continue;
    float dt = t.realTime ? realSeconds : gameSeconds;
    if (!t.started) {
      startOrWait(t, slots[t.slot], i, dt);
      if (!t.started) continue;
    }
    t.elapsed += dt;
    if (loopOver(t) && !endLoop(t, slots[t.slot])) {
      steps[i] = kFinish;
      eased[i] = t.backwards ? 0.0f : 1.0f;
      ending_.push_back(static_cast<std::uint32_t>(i));
      continue;
    }
    eased[i] = progress(t);
    steps[i] = kRun;
  }
  easeRuns();
  apply();
  // Applying a motion may have killed a tween, so dead is checked again before its end is
  // reported.
  for (std::uint32_t i : ending_)
    if (!timings_[i].dead) finished.push_back({timings_[i].slot, slots[timings_[i].slot].generation});
  ending_.clear();
}

// Counts down the delay; at its end the tween starts with what is left of the frame.
void TweenLane::startOrWait(TweenTiming& t, TweenSlot& slot, std::size_t i, float& dt) {
  slot.delay -= dt;
  if (slot.delay > 1e-6f) return;
  // With 0.01 s of delay left and a frame of 0.016 s, the tween starts with dt = 0.006 and loses
  // no time.
  dt = std::max(0.0f, -slot.delay);
  slot.delay = 0.0f;
  t.started = true;
  begin(i);
}

// Runs the loops that ended; false when the last one did (it ends at its own end).
bool TweenLane::endLoop(TweenTiming& t, TweenSlot& slot) {
  const std::size_t i = static_cast<std::size_t>(&t - timings_.data());
  while (loopOver(t)) {
    if (slot.loops != kEndless && slot.loopsDone + 1 >= slot.loops) return false;
    ++slot.loopsDone;
    t.backwards = slot.loopType == LoopType::Yoyo && slot.loopsDone % 2 == 1;
    // The surplus carries over: with a duration of 0.5, 3 loops and 1.2 elapsed, two loops are
    // counted and the third goes on from 0.2.
    t.elapsed = std::max(0.0f, t.elapsed - t.duration);
    if (slot.loopType == LoopType::Incremental) addLoop(i);
    if (t.duration <= 0.0f) break;  // an endless tween of no length: one loop a frame
  }
  return true;
}

void TweenLane::easeRuns() {
  const std::size_t count = timings_.size();
  for (std::size_t r = 0; r < runs_.size(); ++r) {
    const std::size_t first = runs_[r], end = r + 1 < runs_.size() ? runs_[r + 1] : count;
    easeSpan(timings_[first].ease)(eased_.data() + first, eased_.data() + first, end - first);
  }
  runs_.clear();
}

void TweenLane::settle(std::vector<TweenSlot>& slots) {
  if (hasDead_) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < timings_.size(); ++i) {
      if (timings_[i].dead) continue;
      if (i != kept) {
        // Timing and motion move together and in order; kept never passes i, so no record is
        // overwritten before it is copied.
        timings_[kept] = timings_[i];
        moveMotion(i, kept);
      }
      slots[timings_[kept].slot].position = static_cast<std::uint32_t>(kept);
      ++kept;
    }
    timings_.resize(kept);
    keepMotions(kept);
    hasDead_ = false;
  }
  if (pending_.empty()) return;
  for (std::size_t k = 0; k < pending_.size(); ++k) {
    if (pending_[k].dead) continue;
    slots[pending_[k].slot].position = static_cast<std::uint32_t>(timings_.size());
    timings_.push_back(pending_[k]);
    takePending(k);
  }
  // Both pending lists are emptied together, because takePending() finds a motion by its timing's
  // index.
  pending_.clear();
  dropPending();
}

}  // namespace engine
