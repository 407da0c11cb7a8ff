/*
 * Computes and writes the motion of a single tween record; it keeps no state outside the record
 * and its target. beginTween() must run first, as it fills the from and to values that the others
 * read. applyTween() takes the raw progress of the current loop and finds a yoyo's direction from
 * loopsDone, so that count must be up to date before the call.
 */
#include "platform/tween/tween_record.h"

#include <cmath>

namespace engine {

namespace {

Vec3 startValue(const TweenRecord& tween, const GameObject* target) {
  switch (tween.kind) {
    case TweenKind::PositionZ:
    case TweenKind::Position:
    case TweenKind::Jump: return target->position();
    case TweenKind::LocalPosition: return target->localPosition();
    case TweenKind::Scale: return target->localScale();
    // The getter is read here, at the start, so changes made to the value before then are
    // respected.
    case TweenKind::Value: return Vec3(tween.get(), 0.0f);
    case TweenKind::Rotation:
    case TweenKind::Call: break;
  }
  return Vec3(0.0f);
}

// Height above the straight path: `jumps` equal arcs over the tween's time.
float jumpArc(const TweenRecord& tween, float t) {
  const float phase = t * static_cast<float>(tween.jumps);
  const float f = phase - std::floor(phase);
  return tween.jumpHeight * 4.0f * f * (1.0f - f);
}

}  // namespace

void beginTween(TweenRecord& tween, GameObject* target) {
  tween.from = startValue(tween, target);
  tween.to = tween.end;
  if (tween.kind == TweenKind::PositionZ) tween.to = Vec3(tween.from.x, tween.from.y, tween.end.z);
  if (tween.kind == TweenKind::Rotation) {
    tween.fromRotation = target->rotation();
    tween.toRotation = quatFromEuler(tween.end);
  }
}

void nextLoop(TweenRecord& tween) {
  if (tween.loopType != LoopType::Incremental) return;
  // A tween from 2 to 5 has a step of 3, so its next loop runs from 5 to 8.
  const Vec3 step = tween.to - tween.from;
  tween.from = tween.to;
  tween.to += step;
  const Quat turn = tween.toRotation * glm::inverse(tween.fromRotation);
  tween.fromRotation = tween.toRotation;
  // Normalizing keeps rounding errors from building up in the quaternion over many loops.
  tween.toRotation = glm::normalize(turn * tween.toRotation);
}

void applyTween(TweenRecord& tween, GameObject* target, float t) {
  const bool backwards = tween.loopType == LoopType::Yoyo && tween.loopsDone % 2 == 1;
  const float p = backwards ? ease(tween.ease, 1.0f - t) : ease(tween.ease, t);
  const Vec3 v = glm::mix(tween.from, tween.to, p);
  switch (tween.kind) {
    case TweenKind::PositionZ: {
      // x and y are read afresh, so other code may move the object along them while the tween
      // drives z.
      const Vec3 now = target->position();
      target->setPosition(Vec3(now.x, now.y, v.z));
      break;
    }
    case TweenKind::Position: target->setPosition(v); break;
    case TweenKind::LocalPosition: target->setLocalPosition(v); break;
    case TweenKind::Scale: target->setLocalScale(v); break;
    case TweenKind::Rotation:
      target->setRotation(glm::slerp(tween.fromRotation, tween.toRotation, p));
      break;
    case TweenKind::Jump:
      // On the way back the arc is read from the far end, like the path.
      target->setPosition(v + kUp * jumpArc(tween, backwards ? 1.0f - t : t));
      break;
    case TweenKind::Value: tween.set(Vec2(v)); break;
    case TweenKind::Call: break;
  }
}

}  // namespace engine
