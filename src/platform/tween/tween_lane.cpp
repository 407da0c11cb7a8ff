#include "platform/tween/tween_lane.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();

// Float frame times summed up may fall a little short of the duration.
bool loopOver(float elapsed, float duration) { return elapsed + 1e-4f + duration * 1e-5f >= duration; }

// Below every elapsed time at which loopOver holds, close enough that the ones
// listed are few.
float limitOf(float duration) { return duration - (1e-4f + duration * 2e-5f); }

}  // namespace

TweenTiming& TweenLane::timing(std::uint32_t position) {
  // The top bit selects the array and the rest is the index: kPending | 2 means pending_[2].
  return position & kPending ? pending_[position & ~kPending] : timings_[position];
}

void TweenLane::kill(std::uint32_t position) {
  timing(position).state = TweenState::Dead;
  hasDead_ = true;
}

void TweenLane::setEase(std::uint32_t position, Ease curve) {
  timing(position).ease = curve;
  runsChanged_ = true;
}

void TweenLane::setClock(std::uint32_t position, std::uint8_t clock) {
  timing(position).clock = clock;
  runsChanged_ = true;
}

float TweenLane::elapsed(std::uint32_t position) const {
  if (position & kPending) return 0.0f;
  return isSet(timings_[position].state) ? elapsed_[position] : 0.0f;
}

std::uint32_t TweenLane::addTiming(TweenTiming timing, bool duringPass) {
  if (duringPass) {
    pending_.push_back(timing);
    return static_cast<std::uint32_t>(pending_.size() - 1) | kPending;
  }
  timings_.push_back(timing);
  grow();
  return static_cast<std::uint32_t>(timings_.size() - 1);
}

void TweenLane::grow() {
  elapsed_.push_back(0.0f);
  from_.push_back(0.0f);
  rates_.push_back(0.0f);
  limits_.push_back(kNever);
  runsChanged_ = true;
}

float TweenLane::progress(std::size_t i) const { return std::clamp(from_[i] + elapsed_[i] * rates_[i], 0.0f, 1.0f); }

// The progress of the current loop in the direction it runs; a tween of no length
// stands at its end.
void TweenLane::time(const TweenSlot& slot, std::size_t i, bool backwards) {
  const float d = slot.duration;
  if (d > 0.0f) {
    from_[i] = backwards ? 1.0f : 0.0f;
    rates_[i] = backwards ? -1.0f / d : 1.0f / d;
  } else {
    from_[i] = backwards ? 0.0f : 1.0f;
    rates_[i] = 0.0f;
  }
  limits_[i] = limitOf(d);
}

void TweenLane::advance(std::vector<TweenSlot>& slots, const float (&dt)[kClocks],
                        std::vector<FinishedTween>& finished) {
  for (std::size_t i = scheduled_; i < timings_.size(); ++i) {
    TweenTiming& t = timings_[i];
    if (t.state != TweenState::New) continue;
    t.state = TweenState::Waiting;
    waiting_.push_back({t.slot, slots[t.slot].generation});
  }
  scheduled_ = timings_.size();
  easeRuns(dt);
  takeReached(slots);
  startWaiting(slots, dt);
  apply();

  std::sort(ending_.begin(), ending_.end());
  for (std::uint32_t i : ending_)
    if (timings_[i].state == TweenState::Finishing)
      finished.push_back({timings_[i].slot, slots[timings_[i].slot].generation});
  ending_.clear();
}

void TweenLane::easeRuns(const float (&dt)[kClocks]) {
  if (runsChanged_) findRuns();
  const std::size_t count = timings_.size();
  eased_.resize(count);
  if (reached_.size() < count) reached_.resize(count);  // room for every record; only grows
  std::size_t found = 0;
  for (std::size_t r = 0; r < runs_.size(); ++r) {
    const std::size_t first = runs_[r], end = r + 1 < runs_.size() ? runs_[r + 1] : count;
    const TweenTiming& t = timings_[first];
    const TweenRun run{elapsed_.data() + first, from_.data() + first,  rates_.data() + first,
                       limits_.data() + first,  eased_.data() + first, end - first};
    const std::size_t more = runEase(t.ease)(run, dt[t.clock], reached_.data() + found);
    for (std::size_t k = found; k < found + more; ++k) reached_[k] += static_cast<std::uint32_t>(first);
    found += more;
  }
  reachedCount_ = found;
}

void TweenLane::findRuns() {
  runs_.clear();
  for (std::size_t i = 0; i < timings_.size(); ++i)
    if (i == 0 || timings_[i].ease != timings_[i - 1].ease || timings_[i].clock != timings_[i - 1].clock)
      runs_.push_back(static_cast<std::uint32_t>(i));
  runsChanged_ = false;
}

// The running tweens that came near the end of their loop: the ones whose loop is
// over go on to the next, or finish.
void TweenLane::takeReached(std::vector<TweenSlot>& slots) {
  for (std::size_t k = 0; k < reachedCount_; ++k) {
    const std::uint32_t i = reached_[k];
    const TweenTiming& t = timings_[i];
    if (t.state != TweenState::Running || !loopOver(elapsed_[i], slots[t.slot].duration)) continue;
    runLoops(slots[t.slot], i);
    reEase(i);
  }
}

// Counts down the delays; at its end a tween starts with what is left of the frame.
void TweenLane::startWaiting(std::vector<TweenSlot>& slots, const float (&dt)[kClocks]) {
  std::size_t kept = 0;
  for (const Waiting& w : waiting_) {
    TweenSlot& slot = slots[w.slot];
    if (!slot.live || slot.generation != w.generation) continue;
    const std::size_t i = slot.position;
    TweenTiming& t = timings_[i];
    if (t.state != TweenState::Waiting) continue;
    slot.delay -= dt[t.clock];
    if (slot.delay > 1e-6f) {
      waiting_[kept++] = w;
      continue;
    }
    const float leftover = std::max(0.0f, -slot.delay);
    slot.delay = 0.0f;
    t.state = TweenState::Running;
    begin(i);
    time(slot, i, false);
    elapsed_[i] = leftover;
    if (loopOver(leftover, slot.duration)) runLoops(slot, i);
    reEase(i);
  }
  waiting_.resize(kept);
}

// Ends the loops that are over; after the last one the tween stands at its end.
void TweenLane::runLoops(TweenSlot& slot, std::size_t i) {
  TweenTiming& t = timings_[i];
  if (!endLoop(slot, i)) {
    t.state = TweenState::Finishing;
    from_[i] = slot.loopType == LoopType::Yoyo && slot.loopsDone % 2 == 1 ? 0.0f : 1.0f;
    rates_[i] = 0.0f;
    limits_[i] = kNever;
    ending_.push_back(static_cast<std::uint32_t>(i));
  }
}

void TweenLane::reEase(std::size_t i) { eased_[i] = ease(timings_[i].ease, from_[i] + elapsed_[i] * rates_[i]); }

bool TweenLane::endLoop(TweenSlot& slot, std::size_t i) {
  const float d = slot.duration;
  while (loopOver(elapsed_[i], d)) {
    if (slot.loops != kEndless && slot.loopsDone + 1 >= slot.loops) return false;
    ++slot.loopsDone;
    elapsed_[i] = std::max(0.0f, elapsed_[i] - d);
    if (slot.loopType == LoopType::Incremental) addLoop(i);
    if (d <= 0.0f) break;  // an endless tween of no length: one loop a frame
  }
  time(slot, i, slot.loopType == LoopType::Yoyo && slot.loopsDone % 2 == 1);
  return true;
}

void TweenLane::settle(std::vector<TweenSlot>& slots) {
  if (hasDead_) {
    std::size_t kept = 0, keptScheduled = 0;
    for (std::size_t i = 0; i < timings_.size(); ++i) {
      if (timings_[i].state == TweenState::Dead) continue;
      if (i != kept) {
        timings_[kept] = timings_[i];
        elapsed_[kept] = elapsed_[i];
        from_[kept] = from_[i];
        rates_[kept] = rates_[i];
        limits_[kept] = limits_[i];
        moveMotion(i, kept);
      }
      slots[timings_[kept].slot].position = static_cast<std::uint32_t>(kept);
      keptScheduled += i < scheduled_;
      ++kept;
    }
    timings_.resize(kept);
    elapsed_.resize(kept);
    from_.resize(kept);
    rates_.resize(kept);
    limits_.resize(kept);
    keepMotions(kept);
    scheduled_ = keptScheduled;
    hasDead_ = false;
    runsChanged_ = true;
  }
  if (pending_.empty()) return;
  for (std::size_t k = 0; k < pending_.size(); ++k) {
    if (pending_[k].state == TweenState::Dead) continue;
    slots[pending_[k].slot].position = static_cast<std::uint32_t>(timings_.size());
    timings_.push_back(pending_[k]);
    grow();
    takePending(k);
  }
  pending_.clear();
  dropPending();
}

}  // namespace engine
