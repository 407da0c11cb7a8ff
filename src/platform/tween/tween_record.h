#pragma once
// One tween or delayed call as the Tweens system keeps it: plain data, plus the
// motion that turns its progress into the target's property.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/tween/ease.h"

namespace engine {

enum class LoopType {
  Restart,      // every loop starts again from the start value
  Incremental,  // every loop starts where the last one ended
  Yoyo,         // every other loop plays backwards
};

inline constexpr int kEndless = -1;  // loop count of a tween that never ends

enum class TweenKind : std::uint8_t {
  PositionZ, Position, LocalPosition, Rotation, Scale, Jump, Value, Call,
};

struct TweenRecord {
  // Identity and lifetime
  std::uint32_t generation = 1;
  bool live = false;
  bool started = false;
  std::uint64_t firstPass = 0;  // the timers step it first runs in
  ObjectId owner{};
  ObjectId target{};            // world == 0: no target object

  // Settings
  TweenKind kind = TweenKind::Call;
  Ease ease = kDefaultEase;
  LoopType loopType = LoopType::Restart;
  int loops = 1;                // kEndless: never ends
  bool realTime = false;
  double delay = 0.0;           // left to wait, in the tween's own clock
  float duration = 0.0f;
  Vec3 end{0.0f};               // as asked: position, Euler angles, scale or value (x, y)
  float jumpHeight = 0.0f;
  int jumps = 0;
  std::string id;
  std::function<Vec2()> get;    // value tweens; floats use x
  std::function<void(Vec2)> set;
  std::function<void()> complete;

  // Progress
  int loopsDone = 0;
  double elapsed = 0.0;         // in the current loop
  Vec3 from{0.0f}, to{0.0f};
  Quat fromRotation = identityQuat(), toRotation = identityQuat();
};

void beginTween(TweenRecord& tween, GameObject* target);       // takes the start value
void nextLoop(TweenRecord& tween);                              // after a loop that was not the last
void applyTween(TweenRecord& tween, GameObject* target, float t);  // t: 0..1 of the current loop

}  // namespace engine
