#include "platform/tween/property_lane.h"

#include <cmath>

namespace engine {

namespace {

Vec3 startValue(const PropertyMotion& m) {
  switch (m.kind) {
    case TweenKind::PositionZ:
    case TweenKind::Position:
    case TweenKind::Jump:
      return m.target->position();
    case TweenKind::LocalPosition:
      return m.target->localPosition();
    case TweenKind::Scale:
      return m.target->localScale();
    case TweenKind::Rotation:
    case TweenKind::Call:
      break;
  }
  return Vec3(0.0f);
}

// Height above the straight path: `jumps` equal arcs over the tween's time.
float jumpArc(const PropertyMotion& m, float t) {
  const float phase = t * static_cast<float>(m.jumps);
  // With 2 jumps and t = 0.25, phase and f are both 0.5, so the arc stands at the full jumpHeight.
  // At t = 1, f is 0 and the object lands on its path.
  const float f = phase - std::floor(phase);
  return m.jumpHeight * 4.0f * f * (1.0f - f);
}

void applyMotion(PropertyMotion& m, float t, float p) {
  const Vec3 v = glm::mix(m.from, m.to, p);
  switch (m.kind) {
    case TweenKind::PositionZ: {
      const Vec3 now = m.target->position();
      m.target->setPosition(Vec3(now.x, now.y, v.z));
      break;
    }
    case TweenKind::Position:
      m.target->setPosition(v);
      break;
    case TweenKind::LocalPosition:
      m.target->setLocalPosition(v);
      break;
    case TweenKind::Scale:
      m.target->setLocalScale(v);
      break;
    case TweenKind::Rotation:
      m.target->setRotation(glm::slerp(m.fromRotation, m.toRotation, p));
      break;
    case TweenKind::Jump:
      // The path follows the eased p but the arc the raw t, so an ease does not make the arcs
      // uneven in time.
      m.target->setPosition(v + kUp * jumpArc(m, t));
      break;
    case TweenKind::Call:
      break;
  }
}

}  // namespace

std::uint32_t PropertyLane::add(TweenTiming timing, PropertyMotion motion, bool duringPass) {
  (duringPass ? waiting_ : motions_).push_back(motion);
  return addTiming(timing, duringPass);
}

void PropertyLane::begin(std::size_t i) {
  PropertyMotion& m = motions_[i];
  m.from = startValue(m);
  m.to = m.end;
  if (m.kind == TweenKind::PositionZ) m.to = Vec3(m.from.x, m.from.y, m.end.z);
  if (m.kind == TweenKind::Rotation) {
    m.fromRotation = m.target->rotation();
    m.toRotation = quatFromEuler(m.end);
  }
}

void PropertyLane::addLoop(std::size_t i) {
  PropertyMotion& m = motions_[i];
  const Vec3 step = m.to - m.from;
  m.from = m.to;
  m.to += step;
  const Quat turn = m.toRotation * glm::inverse(m.fromRotation);
  m.fromRotation = m.toRotation;
  m.toRotation = glm::normalize(turn * m.toRotation);
}

void PropertyLane::apply() {
  for (std::size_t i = 0; i < timings_.size(); ++i)
    if (isSet(timings_[i].state)) applyMotion(motions_[i], progress(i), eased_[i]);
}

}  // namespace engine
