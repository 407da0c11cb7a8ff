/*
 * Plays one configured tween on the component's own object and can put the object back to the pose
 * it had at first. Both start() and play() store that pose once, and restart() returns to it
 * before it plays again. The handle in playback_ is the only link to the running tween, so play()
 * and kill() both work through it.
 */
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
  // The options are chained on at once because a delay is ignored after the tween has started. The
  // component is made the owner, so the tween ends with it as well as with the object.
  playback_.tween =
      makeTween().setEase(ease).setLoops(loops, loopType).setDelay(delay).setRealTime(realTime).setOwner(*this);
}

void TweenAnimation::restart() {
  rememberOrigin();
  // The old tween must go first: play() returns early while one is active, which would leave the
  // object reset but the old tween running.
  kill();
  backToOrigin();
  play();
}

void TweenAnimation::kill() { playback_.tween.kill(); }

bool TweenAnimation::isPlaying() const { return playback_.tween.isActive(); }

void TweenAnimation::rememberOrigin() {
  // Later calls keep the first pose, so a restart halfway through does not take the halfway pose
  // as its origin.
  if (playback_.hasOrigin) return;
  const GameObject& object = gameObject();
  playback_.hasOrigin = true;
  playback_.position = object.position();
  playback_.localPosition = object.localPosition();
  playback_.rotation = object.rotation();
  playback_.scale = object.localScale();
}

void TweenAnimation::backToOrigin() {
  GameObject& object = gameObject();
  switch (property) {
    case TweenProperty::PositionZ: {
      const Vec3 now = object.position();
      object.setPosition(Vec3(now.x, now.y, playback_.position.z));
      break;
    }
    case TweenProperty::Position:
      object.setPosition(playback_.position);
      break;
    case TweenProperty::LocalPosition:
      object.setLocalPosition(playback_.localPosition);
      break;
    case TweenProperty::Rotation:
      object.setRotation(playback_.rotation);
      break;
    case TweenProperty::Scale:
      object.setLocalScale(playback_.scale);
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
