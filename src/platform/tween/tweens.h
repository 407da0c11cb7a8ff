#pragma once
// The tweening facility: tweens of scene-object properties, value tweens through
// a getter and a setter, jumps and delayed calls, driven by the frame's timers step.
//
// Rules
//  - The program adds one Tweens to the World: world.addSystem(t); world.provide<Tweens>(t).
//    Behaviours reach it with Tweens::of(world()).
//  - A tween takes its start value when it starts: at the timers step of the frame
//    it was made in, or later by its delay. Tweens made inside a completion or a
//    delayed call (during the timers step) start on the next frame.
//  - Set a tween's options right after making it; they are read as it runs.
//  - Every tween and call has an owner, by default its target object. When the
//    owner or the target is destroyed (a scene load), the tween dies silently.
//  - Killing a tween, by handle or by identifier, leaves the target where it stands
//    and its completion never runs. Killing a dead or unknown tween does nothing.
//  - Tweens run in game time unless setRealTime(); delayed calls run in real time,
//    so a time scale of 0 does not stop them. A paused World (world.h) holds them
//    all but those set to run while paused.
//  - A finished tween stands exactly at its end value before its completion runs.
//  - The Tweens outlives the World's frames and the destruction of its objects.
//  - A value tween keeps its getter and setter as given; the World tells the Tweens
//    when an object goes, so a frame asks nobody whether owners and targets live.
//  - A steady frame of running tweens allocates nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/world.h"
#include "platform/tween/ease.h"
#include "platform/tween/property_lane.h"
#include "platform/tween/tween_lane.h"
#include "platform/tween/value_lane.h"

namespace engine {

// The object a tween or delayed call lives and dies with.
struct TweenOwner {
  TweenOwner(const GameObject& object) : id(object.id()) {}        // NOLINT: implicit on purpose
  TweenOwner(const Component& component) : id(idOf(component)) {}  // NOLINT
  ObjectId id;
};

class Tweens;

// A handle to a tween or delayed call. It turns inactive when the tween ends or
// dies; every operation on an inactive handle does nothing.
class Tween {
 public:
  Tween() = default;  // no tween

  bool isActive() const;  // waiting for its delay or running
  void kill();            // stops it where it stands; its completion never runs
  float elapsed() const;  // seconds it has run, its loops included; 0 while it waits

  Tween& setEase(Ease curve);                                     // default kDefaultEase
  Tween& setDelay(float seconds);                                 // wait before starting
  Tween& setElapsed(float seconds);                               // start as if it had run this long
  Tween& setId(std::string_view id);                              // for Tweens::kill(id)
  Tween& setLoops(int count, LoopType type = LoopType::Restart);  // kEndless: never ends
  Tween& setRealTime(bool realTime = true);                       // ignore the time scale
  Tween& setRunsWhilePaused();                                    // real time, on through a pause
  Tween& setOwner(TweenOwner owner);                              // dies with this object too
  Tween& onComplete(std::function<void()> fn);                    // after the last loop

 private:
  friend class Tweens;
  Tween(std::uint32_t tweens, std::uint32_t index, std::uint32_t generation)
      : tweens_(tweens), index_(index), generation_(generation) {}
  Tweens* tweens() const;
  TweenSlot* slot() const;

  std::uint32_t tweens_ = 0;  // serial of the Tweens that made it; 0 = none
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

class Tweens final : public System {
 public:
  Tweens();
  ~Tweens() override;
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  static Tweens& of(const World& world);  // the provided one

  // Property tweens: the target owns them unless setOwner names another owner.
  Tween moveZ(GameObject& target, float z, float duration);                           // world z alone
  Tween move(GameObject& target, Vec3 end, float duration);                           // world position
  Tween moveLocal(GameObject& target, Vec3 end, float duration);                      // local position
  Tween rotate(GameObject& target, Vec3 eulerDegrees, float duration);                // world rotation, short way
  Tween scale(GameObject& target, float uniform, float duration);                     // local scale, all axes
  Tween jump(GameObject& target, Vec3 end, float height, int jumps, float duration);  // world

  // Value tweens: get is read when the tween starts, set is called every frame.
  template <class Get, class Set>
  Tween value(TweenOwner owner, Get get, Set set, float end, float duration) {
    return makeValue<float>(owner, std::move(get), std::move(set), end, duration);
  }
  template <class Get, class Set>
  Tween value(TweenOwner owner, Get get, Set set, Vec2 end, float duration) {
    return makeValue<Vec2>(owner, std::move(get), std::move(set), end, duration);
  }

  // Calls fn after `seconds` of real time, unless the owner is destroyed first.
  Tween delayedCall(TweenOwner owner, float seconds, std::function<void()> fn);

  void kill(std::string_view id);  // every tween with this identifier; "" kills nothing
  int activeCount() const;         // tweens and calls not yet ended

  void timers(const Clock& clock) override;
  void objectDestroyed(ObjectId id) override;

 private:
  friend class Tween;
  struct LaneEntry {
    const void* kind;  // one per lane type
    std::unique_ptr<TweenLane> lane;
  };
  template <class Lane>
  static constexpr char kLaneKind = 0;

  static Tweens* find(std::uint32_t serial);
  template <class Value, class Get, class Set>
  Tween makeValue(TweenOwner owner, Get get, Set set, Value end, float duration);
  Tween makeProperty(TweenKind kind, GameObject& target, Vec3 end, float duration, float jumpHeight = 0.0f,
                     int jumps = 0);
  std::uint32_t takeSlot(ObjectId owner, ObjectId target);
  TweenTiming startTiming(std::uint32_t slot, float duration);
  Tween handle(std::uint32_t slot, TweenLane& lane, std::uint32_t position);
  template <class Lane>
  Lane& lane();
  TweenSlot* live(std::uint32_t slot, std::uint32_t generation);
  void dropTheDead();
  void finish(const FinishedTween& tween);
  void release(std::uint32_t slot);

  std::uint32_t serial_;
  bool inPass_ = false;  // records made now wait for the next frame
  std::vector<TweenSlot> slots_;
  std::vector<std::uint32_t> free_;  // reusable slots, reserved ahead so freeing never allocates
  int live_ = 0;
  std::vector<LaneEntry> lanes_;  // the property lane first, then by first use
  std::vector<FinishedTween> finished_;
  std::vector<std::uint64_t> died_;  // objects gone since the last pass
};

template <class Lane>
Lane& Tweens::lane() {
  for (LaneEntry& entry : lanes_)
    if (entry.kind == &kLaneKind<Lane>) return static_cast<Lane&>(*entry.lane);
  lanes_.push_back({&kLaneKind<Lane>, std::make_unique<Lane>()});
  return static_cast<Lane&>(*lanes_.back().lane);
}

template <class Value, class Get, class Set>
Tween Tweens::makeValue(TweenOwner owner, Get get, Set set, Value end, float duration) {
  using Lane = ValueLane<Value, std::decay_t<Get>, std::decay_t<Set>>;
  Lane& into = lane<Lane>();
  const std::uint32_t slot = takeSlot(owner.id, ObjectId{});
  const std::uint32_t position = into.add(startTiming(slot, duration), std::move(get), std::move(set), end, inPass_);
  return handle(slot, into, position);
}

}  // namespace engine
