#include "platform/physics/sweep.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr float kStill = 1e-7f;        // a collider that moved less than this did not move
constexpr float kMinSpacing = 0.005f;  // closest samples of a sweep, for shapes of no thickness
constexpr int kMaxSamples = 256;       // most samples of one sweep
constexpr int kRefinements = 8;        // bisections that place a hit between two samples

// When one side is a box: the part [from, to] of the step in which the other's
// bounding sphere, moving relative to the box, is inside the box grown by its
// radius. Outside that part the two cannot touch.
bool contactWindow(const Shape& boxBefore, const Shape& box, const Shape& otherBefore,
                   const Shape& other, float& from, float& to) {
  const Vec3 start = otherBefore.center - boxBefore.center + box.center;
  const Vec3 path = other.center - start;
  const float reach = outerRadius(other);
  for (int i = 0; i < 3; ++i) {
    const float offset = glm::dot(start - box.center, box.axes[i]);
    const float speed = glm::dot(path, box.axes[i]);
    const float extent = box.half[i] + reach;
    if (std::abs(speed) < kStill) {
      if (std::abs(offset) > extent) return false;
      continue;
    }
    float t0 = (-extent - offset) / speed, t1 = (extent - offset) / speed;
    if (t0 > t1) std::swap(t0, t1);
    from = std::max(from, t0);
    to = std::min(to, t1);
    if (from > to) return false;
  }
  return true;
}

}  // namespace

// The first touch found by the samples is narrowed down between the last two.
SweepHit sweep(const Motion& a, const Motion& b) {
  auto at = [&](float s) {
    return overlaps(movedTo(a.now, glm::mix(a.before.center, a.now.center, s)),
                    movedTo(b.now, glm::mix(b.before.center, b.now.center, s)));
  };
  const Vec3 relative = (a.now.center - a.before.center) - (b.now.center - b.before.center);
  const float distance = glm::length(relative);
  if (distance < kStill) return {overlaps(a.now, b.now), 0.0f, overlaps(a.now, b.now)};
  float from = 0.0f, to = 1.0f;
  if (b.now.kind == ShapeKind::Box && !contactWindow(b.before, b.now, a.before, a.now, from, to))
    return {};
  if (a.now.kind == ShapeKind::Box && !contactWindow(a.before, a.now, b.before, b.now, from, to))
    return {};
  const float spacing = std::max(innerRadius(a.now) + innerRadius(b.now), kMinSpacing);
  const int samples =
      std::clamp(static_cast<int>(std::ceil(distance * (to - from) / spacing)), 1, kMaxSamples);
  auto sample = [&](int k) { return from + (to - from) * static_cast<float>(k) / samples; };
  const bool seenAtStart = from == 0.0f && !a.fresh && !b.fresh;  // the last step's end pose
  for (int k = seenAtStart ? 1 : 0; k <= samples; ++k) {
    float hi = sample(k);
    if (!at(hi)) continue;
    float lo = k == 0 ? hi : sample(k - 1);
    for (int r = 0; r < kRefinements && lo < hi; ++r) {
      const float mid = (lo + hi) * 0.5f;
      (at(mid) ? hi : lo) = mid;
    }
    return {true, hi, to == 1.0f && (k == samples || at(1.0f))};
  }
  return {};
}

}  // namespace engine
