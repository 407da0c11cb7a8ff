#pragma once
// Running tweens of one kind, in the order they were made: contiguous arrays of
// small records (8 bytes of state, and the few floats a frame reads) beside the
// kind's own motion data. Settings a tween needs only now and then (loops,
// completion, identifier, owner) live in its TweenSlot.
//
// A pass: runs of records that share a curve and a clock move on by the frame's
// time and are eased four at a time, and the few that came near the end of a loop
// are listed on the way; those and the tweens whose delay ends are looked at one
// by one; then the lane sets every property or value through the kind's motion.
// Records made during a pass wait apart until settle(), which also drops the dead
// ones, keeping the order.

#include <cstddef>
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
  float delay = 0.0f;  // left to wait before it starts, in the tween's own clock; below 0: time already run
  float duration = 0.0f;
  std::string id;
  std::function<void()> complete;
};

enum class TweenState : std::uint8_t {
  New,        // waits for its first pass
  Waiting,    // for the end of its delay
  Dead,       // killed or ended: dropped at the next settle()
  Running,    // set every pass
  Finishing,  // its last loop ended in this pass: set at its end value, then completed
};

inline constexpr std::uint8_t kGameClock = 0;
inline constexpr std::uint8_t kRealClock = 1;
inline constexpr std::uint8_t kPauseProofClock = 2;  // real time that runs on while the World is paused
inline constexpr std::size_t kClocks = 3;

// A tween's record in its lane; the floats a frame reads sit in arrays of their own.
struct TweenTiming {
  std::uint32_t slot = 0;
  Ease ease = kDefaultEase;
  std::uint8_t clock = kGameClock;
  TweenState state = TweenState::New;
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
  void setEase(std::uint32_t position, Ease curve);
  void setClock(std::uint32_t position, std::uint8_t clock);
  float elapsed(std::uint32_t position) const;  // in the current loop; 0 until it runs

  // One pass over the records that were here when it began, with the frame's time
  // on each clock; the slots of the tweens whose last loop ended go to `finished`.
  void advance(std::vector<TweenSlot>& slots, const float (&dt)[kClocks], std::vector<FinishedTween>& finished);
  void settle(std::vector<TweenSlot>& slots);  // drops the dead, takes in the pending

 protected:
  std::uint32_t addTiming(TweenTiming timing, bool duringPass);  // its position

  virtual void begin(std::size_t i) = 0;    // takes the start value
  virtual void addLoop(std::size_t i) = 0;  // an incremental loop ended: the next starts there
  virtual void apply() = 0;                 // every record that runs or finishes
  virtual void moveMotion(std::size_t from, std::size_t to) = 0;
  virtual void keepMotions(std::size_t count) = 0;
  virtual void takePending(std::size_t index) = 0;  // appends a pending motion
  virtual void dropPending() = 0;

  static bool isSet(TweenState state) { return state >= TweenState::Running; }
  // A record's raw progress now: 0..1 of its loop, turned for a yoyo's way back.
  float progress(std::size_t i) const;

  std::vector<TweenTiming> timings_;
  std::vector<float> eased_;  // this pass's eased progress

 private:
  struct Waiting {
    std::uint32_t slot;
    std::uint32_t generation;
  };

  void easeRuns(const float (&dt)[kClocks]);
  void takeReached(std::vector<TweenSlot>& slots);
  void startWaiting(std::vector<TweenSlot>& slots, const float (&dt)[kClocks]);
  void runLoops(TweenSlot& slot, std::size_t i);
  bool endLoop(TweenSlot& slot, std::size_t i);  // false after the last loop
  void time(const TweenSlot& slot, std::size_t i, bool backwards);
  void reEase(std::size_t i);  // after its timing changed within the pass
  void findRuns();
  void grow();

  // Per record, the floats a frame reads and writes.
  std::vector<float> elapsed_;  // in the current loop
  std::vector<float> from_;     // progress at elapsed 0: 0, or 1 on a yoyo's way back
  std::vector<float> rates_;    // progress per second, negative on the way back
  std::vector<float> limits_;   // elapsed times from which the loop may have ended

  std::size_t scheduled_ = 0;           // records below this had their first pass
  std::vector<Waiting> waiting_;        // tweens counting down their delay
  std::vector<TweenTiming> pending_;    // made during a pass
  std::vector<std::uint32_t> reached_;  // records that came near their loop's end in this pass,
  std::size_t reachedCount_ = 0;        // this many
  std::vector<std::uint32_t> ending_;   // records whose last loop ended in this pass
  std::vector<std::uint32_t> runs_;     // where each run of records sharing a curve and a clock starts
  bool runsChanged_ = true;
  bool hasDead_ = false;
};

}  // namespace engine
