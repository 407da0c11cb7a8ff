#include "platform/tween/tween_animation.h"

#include "platform/core/game_object.h"

namespace engine {

void TweenAnimation::start() {
  rememberOrigin();
  if (playOnStart) play();
}

void TweenAnimation::play() {
  if (isPlaying()) return;
  rememberOrigin();
  playback_.runStart = pose();
  startRun(0.0f);
}

void TweenAnimation::restart() {
  rememberOrigin();
  kill();
  moveTo(playback_.origin);
  play();
}

void TweenAnimation::kill() {
  playback_.killedAt = playback_.tween.elapsed();
  playback_.tween.kill();
}

// The run starts again from its own start, as far on as it had come: the first
// pass sets the pose it was killed at, and its loops go on the same way.
void TweenAnimation::resume() {
  if (isPlaying()) return;
  if (!playback_.hasOrigin) {
    play();
    return;
  }
  moveTo(playback_.runStart);
  startRun(playback_.killedAt);
}

bool TweenAnimation::isPlaying() const { return playback_.tween.isActive(); }

void TweenAnimation::startRun(float elapsed) {
  playback_.tween = makeTween().setEase(ease).setLoops(loops, loopType).setRealTime(realTime).setOwner(*this);
  if (elapsed > 0.0f)
    playback_.tween.setElapsed(elapsed);
  else
    playback_.tween.setDelay(delay);
}

void TweenAnimation::rememberOrigin() {
  if (playback_.hasOrigin) return;
  playback_.hasOrigin = true;
  playback_.origin = pose();
  playback_.runStart = playback_.origin;
}

TweenAnimation::Pose TweenAnimation::pose() const {
  const GameObject& object = gameObject();
  return {object.position(), object.localPosition(), object.localScale(), object.rotation()};
}

void TweenAnimation::moveTo(const Pose& to) {
  GameObject& object = gameObject();
  switch (property) {
    case TweenProperty::PositionZ: {
      const Vec3 now = object.position();
      object.setPosition(Vec3(now.x, now.y, to.position.z));
      break;
    }
    case TweenProperty::Position:
      object.setPosition(to.position);
      break;
    case TweenProperty::LocalPosition:
      object.setLocalPosition(to.localPosition);
      break;
    case TweenProperty::Rotation:
      object.setRotation(to.rotation);
      break;
    case TweenProperty::Scale:
      object.setLocalScale(to.scale);
      break;
  }
}

Tween TweenAnimation::makeTween() {
  Tweens& tweens = Tweens::of(world());
  GameObject& object = gameObject();
  switch (property) {
    case TweenProperty::PositionZ:
      return tweens.moveZ(object, endValue.z, duration);
    case TweenProperty::Position:
      return tweens.move(object, endValue, duration);
    case TweenProperty::LocalPosition:
      return tweens.moveLocal(object, endValue, duration);
    case TweenProperty::Rotation:
      return tweens.rotate(object, endValue, duration);
    case TweenProperty::Scale:
      break;
  }
  return tweens.scale(object, endValue.x, duration);
}

}  // namespace engine
