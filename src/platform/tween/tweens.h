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
//    so a time scale of 0 does not stop them.
//  - A finished tween stands exactly at its end value before its completion runs.
//  - The Tweens outlives the World's frames and the destruction of its objects.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/world.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_record.h"

namespace engine {

// The object a tween or delayed call lives and dies with.
struct TweenOwner {
  TweenOwner(const GameObject& object) : id(object.id()) {}      // NOLINT: implicit on purpose
  TweenOwner(const Component& component) : id(idOf(component)) {}  // NOLINT
  ObjectId id;
};

// A handle to a tween or delayed call. It turns inactive when the tween ends or
// dies; every operation on an inactive handle does nothing.
class Tween {
 public:
  Tween() = default;  // no tween

  bool isActive() const;  // waiting for its delay or running
  void kill();            // stops it where it stands; its completion never runs

  Tween& setEase(Ease curve);                                     // default kDefaultEase
  Tween& setDelay(float seconds);                                 // wait before starting
  Tween& setId(std::string_view id);                              // for Tweens::kill(id)
  Tween& setLoops(int count, LoopType type = LoopType::Restart);  // kEndless: never ends
  Tween& setRealTime(bool realTime = true);                       // ignore the time scale
  Tween& setOwner(TweenOwner owner);                              // dies with this object too
  Tween& onComplete(std::function<void()> fn);                    // after the last loop

 private:
  friend class Tweens;
  Tween(std::uint32_t tweens, std::uint32_t index, std::uint32_t generation)
      : tweens_(tweens), index_(index), generation_(generation) {}
  TweenRecord* record() const;

  std::uint32_t tweens_ = 0;  // serial of the Tweens that made it; 0 = none
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

class Tweens final : public System {
 public:
  Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  static Tweens& of(const World& world);  // the provided one

  // Property tweens: the target owns them unless setOwner names another owner.
  Tween moveZ(GameObject& target, float z, float duration);              // world z alone
  Tween move(GameObject& target, Vec3 end, float duration);              // world position
  Tween moveLocal(GameObject& target, Vec3 end, float duration);         // local position
  Tween rotate(GameObject& target, Vec3 eulerDegrees, float duration);   // world rotation, short way
  Tween scale(GameObject& target, float uniform, float duration);        // local scale, all axes
  Tween jump(GameObject& target, Vec3 end, float height, int jumps, float duration);  // world

  // Value tweens: get is read when the tween starts, set is called every frame.
  Tween value(TweenOwner owner, std::function<float()> get, std::function<void(float)> set,
              float end, float duration);
  Tween value(TweenOwner owner, std::function<Vec2()> get, std::function<void(Vec2)> set,
              Vec2 end, float duration);

  // Calls fn after `seconds` of real time, unless the owner is destroyed first.
  Tween delayedCall(TweenOwner owner, float seconds, std::function<void()> fn);

  void kill(std::string_view id);  // every tween with this identifier; "" kills nothing
  int activeCount() const;         // tweens and calls not yet ended

  void timers(const Clock& clock) override;

 private:
  friend class Tween;
  static Tweens* find(std::uint32_t serial);
  Tween make(TweenRecord settings);
  TweenRecord* live(std::uint32_t index, std::uint32_t generation);
  void advance(std::uint32_t index, const Clock& clock, World& world);
  void finish(std::uint32_t index, GameObject* target);
  void release(std::uint32_t index);

  std::uint32_t serial_;
  std::uint64_t pass_ = 0;          // timers steps run so far
  std::deque<TweenRecord> records_;      // a deque: records stay put while callbacks add more
  std::vector<std::uint32_t> free_;  // reusable records, reserved ahead so freeing never allocates
};

}  // namespace engine
