#pragma once
// A design-time tween animation: a component the scene builder configures
// (property, end value, duration, ease, loops, delay) that plays on start or
// when asked, can be restarted from its beginning, killed where it stands and
// resumed from there. Its start value is the object's pose when it first plays
// (or starts).

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/tween/ease.h"
#include "platform/tween/tweens.h"

namespace engine {

enum class TweenProperty {
  PositionZ,      // world z; endValue.z
  Position,       // world position
  LocalPosition,  // local position (panels under a canvas)
  Rotation,       // world rotation to the Euler angles endValue, the short way
  Scale,          // uniform local scale; endValue.x
};

class TweenAnimation final : public Behaviour<TweenAnimation> {
 public:
  // Design-time settings.
  TweenProperty property = TweenProperty::Scale;
  Vec3 endValue{1.0f};
  float duration = 1.0f;
  Ease ease = kDefaultEase;
  int loops = 1;  // kEndless: never ends
  LoopType loopType = LoopType::Restart;
  float delay = 0.0f;
  bool playOnStart = true;
  bool realTime = false;

  void play();             // plays from where the object stands, unless already playing
  void restart();          // back to the start value, then plays
  void kill();             // stops where it stands; play() starts it again
  void resume();           // after kill(): plays on from where it stood, the way it was going
  bool isPlaying() const;  // waiting for its delay or running

  void start() override;

 private:
  struct Pose {
    Vec3 position{0.0f}, localPosition{0.0f}, scale{1.0f};
    Quat rotation = identityQuat();
  };
  // The running part: a copy of the component starts with none of it.
  struct Playback {
    Playback() = default;
    Playback(const Playback&) {}
    Playback& operator=(const Playback&) { return *this; }
    Tween tween;
    bool hasOrigin = false;
    Pose origin;            // where it first played from
    Pose runStart;          // where the latest run played from
    float killedAt = 0.0f;  // how far the latest run had come when killed
  };

  void rememberOrigin();
  Pose pose() const;
  void moveTo(const Pose& to);
  void startRun(float elapsed);
  Tween makeTween();

  Playback playback_;
};

}  // namespace engine
