#pragma once
// Running tweens of one kind, in the order they were made: a contiguous array of
// small timing records beside the kind's own motion data. Settings a tween needs
// only now and then (loops, completion, identifier, owner) live in its TweenSlot.
//
// A pass: every record's clock moves on (delay, loops, its end); the eases are
// applied over runs of records that share a curve; then the lane sets every
// property or value through its motion. Records made during a pass wait apart
// until settle(), which also drops the dead ones, keeping the order.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/tween/ease.h"

namespace engine {

class TweenLane;

enum class LoopType {
  Restart,      // every loop starts again from the start value
  Incremental,  // every loop starts where the last one ended
  Yoyo,         // every other loop plays backwards
};

inline constexpr int kEndless = -1;  // loop count of a tween that never ends

// A tween's settings, reached through its handle.
struct TweenSlot {
  std::uint32_t generation = 1;
  bool live = false;
  ObjectId owner{};
  ObjectId target{};  // world == 0: no target object
  TweenLane* lane = nullptr;
  std::uint32_t position = 0;  // of its record in the lane
  LoopType loopType = LoopType::Restart;
  int loops = 1;  // kEndless: never ends
  int loopsDone = 0;
  float delay = 0.0f;  // left to wait before it starts, in the tween's own clock
  std::string id;
  std::function<void()> complete;
};

// The part of a tween every frame reads.
struct TweenTiming {
  float elapsed = 0.0f;  // in the current loop
  float duration = 0.0f;
  float rate = 0.0f;  // 1 / duration; 0 for a tween of no length
  std::uint32_t slot = 0;
  Ease ease = kDefaultEase;
  bool started = false;
  bool realTime = false;
  bool backwards = false;  // a yoyo's odd loop
  bool dead = false;
};

// A tween whose last loop ended in this pass, to be completed after the lane's pass.
struct FinishedTween {
  std::uint32_t slot;
  std::uint32_t generation;
};

class TweenLane {
 public:
  static constexpr std::uint32_t kPending = 1u << 31;  // position bit: made during a pass

  virtual ~TweenLane() = default;

  TweenTiming& timing(std::uint32_t position);
  void kill(std::uint32_t position);  // the record stays, dead, until settle()

  // One pass over the records that were here when it began; the slots of the
  // tweens whose last loop ended go to `finished`.
  void advance(std::vector<TweenSlot>& slots, float gameSeconds, float realSeconds,
               std::vector<FinishedTween>& finished);
  void settle(std::vector<TweenSlot>& slots);  // drops the dead, takes in the pending

 protected:
  enum Step : std::uint8_t { kSkip, kRun, kFinish };

  std::uint32_t addTiming(TweenTiming timing, bool duringPass);  // its position

  virtual void begin(std::size_t i) = 0;    // takes the start value
  virtual void addLoop(std::size_t i) = 0;  // an incremental loop ended: the next starts there
  virtual void apply() = 0;                 // every record whose step is not kSkip
  virtual void moveMotion(std::size_t from, std::size_t to) = 0;
  virtual void keepMotions(std::size_t count) = 0;
  virtual void takePending(std::size_t index) = 0;  // appends a pending motion
  virtual void dropPending() = 0;

  // The raw progress of a record: 0..1 of its loop, turned for a yoyo's way back.
  static float progress(const TweenTiming& t);

  std::vector<TweenTiming> timings_;
  std::vector<float> eased_;  // this pass's progress, then eased in place
  std::vector<Step> steps_;

 private:
  bool endLoop(TweenTiming& timing, TweenSlot& slot);  // false after the last loop
  void easeRuns();
  void startOrWait(TweenTiming& t, TweenSlot& slot, std::size_t i, float& dt);

  std::vector<TweenTiming> pending_;
  std::vector<std::uint32_t> ending_;  // records whose last loop ended in this pass
  std::vector<std::uint32_t> runs_;    // where each run of records sharing a curve starts
  bool hasDead_ = false;
};

}  // namespace engine
