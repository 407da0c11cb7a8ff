#include "platform/physics/sweep.h"

#include <algorithm>
#include <cmath>
#include <optional>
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
bool contactWindow(Vec3 boxFrom, const Shape& box, Vec3 otherFrom, const Shape& other, float& from, float& to) {
  const Vec3 start = otherFrom - boxFrom + box.center;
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

// A point moving from `start` along `path` over the step, against a box grown by
// `radius` with rounded edges, all in the box's own frame (centre at the origin).
struct BoxPath {
  Vec3 start, path, half;
  float radius;
  float gap(float t) const {  // distance from the rounded box; <= 0 touching
    const Vec3 p = glm::abs(start + path * t);
    return glm::length(glm::max(p - half, Vec3(0.0f))) - radius;
  }
};

// The first moment in [from, to] at which the gap closes, exactly. The planes of
// the box's faces cut the path into at most seven pieces; within a piece the same
// axes stand outside the box, so the squared distance to it is a quadratic in
// time, and the first piece whose quadratic reaches radius² holds the touch.
std::optional<float> firstTouch(const BoxPath& box, float from, float to) {
  float cuts[8] = {from};
  int count = 1;
  for (int i = 0; i < 3; ++i) {
    if (box.path[i] == 0.0f) continue;
    for (const float side : {-box.half[i], box.half[i]}) {
      const float t = (side - box.start[i]) / box.path[i];
      if (t <= from || t >= to) continue;
      int k = count++;  // kept in order as they come
      for (; cuts[k - 1] > t; --k) cuts[k] = cuts[k - 1];
      cuts[k] = t;
    }
  }
  cuts[count++] = to;
  for (int k = 0; k + 1 < count; ++k) {
    const float lo = cuts[k], hi = cuts[k + 1];
    const Vec3 middle = box.start + box.path * ((lo + hi) * 0.5f);
    // a t² + b t + c: the squared distance beyond radius²
    float a = 0.0f, b = 0.0f, c = -box.radius * box.radius;
    for (int i = 0; i < 3; ++i) {
      if (std::abs(middle[i]) <= box.half[i]) continue;
      const float offset = box.start[i] - std::copysign(box.half[i], middle[i]);
      a += box.path[i] * box.path[i];
      b += 2.0f * offset * box.path[i];
      c += offset * offset;
    }
    auto beyond = [&](float t) { return (a * t + b) * t + c; };
    if (beyond(lo) <= 0.0f) return lo;
    if (a <= 0.0f) continue;  // standing still outside, or inside the box itself
    const float discriminant = b * b - 4.0f * a * c;
    const float t = (-b - std::sqrt(std::max(discriminant, 0.0f))) / (2.0f * a);
    if (discriminant >= 0.0f && t >= lo && t <= hi) return t;
    // Rounding can put the root of a touch just outside its piece (the piece
    // starts where the contact window does, at the same moment worked out
    // another way): if the path comes within reach anywhere in the piece, the
    // touch lies between its start and the nearest point.
    const float nearest = std::clamp(-b / (2.0f * a), lo, hi);
    if (beyond(nearest) <= 0.0f) return std::clamp(t, lo, nearest);
  }
  return std::nullopt;
}

// A sphere (or a point) against a box, both moving: the box's frame is taken at
// its pose now, as the contact window takes it.
SweepHit sphereAgainstBox(Vec3 sphereFrom, const Shape& sphere, Vec3 boxFrom, const Shape& box, float from, float to) {
  const Vec3 start = sphereFrom - boxFrom;
  const Vec3 path = sphere.center - box.center - start;
  BoxPath local{Vec3(0.0f), Vec3(0.0f), box.half, sphere.radius};
  for (int i = 0; i < 3; ++i) {
    local.start[i] = glm::dot(start, box.axes[i]);
    local.path[i] = glm::dot(path, box.axes[i]);
  }
  const std::optional<float> touch = firstTouch(local, from, to);
  if (!touch) return {};
  return {true, *touch, local.gap(1.0f) <= 0.0f};
}

// Two spheres: the first root of |start + path t| = r, a quadratic.
SweepHit sphereAgainstSphere(Vec3 aFrom, const Shape& a, Vec3 bFrom, const Shape& b) {
  const Vec3 start = aFrom - bFrom;
  const Vec3 path = (a.center - b.center) - start;
  const float reach = a.radius + b.radius;
  const float c = glm::dot(start, start) - reach * reach;
  const bool atEnd = glm::dot(start + path, start + path) <= reach * reach;
  if (c <= 0.0f) return {true, 0.0f, atEnd};
  const float qa = glm::dot(path, path), qb = glm::dot(start, path);
  const float discriminant = qb * qb - qa * c;
  if (qb >= 0.0f || discriminant < 0.0f) return {};
  const float t = (-qb - std::sqrt(discriminant)) / qa;
  if (t > 1.0f) return {};
  return {true, t, atEnd};
}

}  // namespace

// The first touch found by the samples is narrowed down between the last two.
SweepHit sweep(const Motion& a, const Motion& b) {
  auto at = [&](float s) {
    return overlaps(movedTo(a.now, glm::mix(a.from, a.now.center, s)),
                    movedTo(b.now, glm::mix(b.from, b.now.center, s)));
  };
  const Vec3 relative = (a.now.center - a.from) - (b.now.center - b.from);
  const float distance = glm::length(relative);
  if (distance < kStill) return {overlaps(a.now, b.now), 0.0f, overlaps(a.now, b.now)};
  float from = 0.0f, to = 1.0f;
  if (b.now.kind == ShapeKind::Box && !contactWindow(b.from, b.now, a.from, a.now, from, to)) return {};
  if (a.now.kind == ShapeKind::Box && !contactWindow(a.from, a.now, b.from, b.now, from, to)) return {};
  if (a.now.kind == ShapeKind::Sphere && b.now.kind == ShapeKind::Box)
    return sphereAgainstBox(a.from, a.now, b.from, b.now, from, to);
  if (b.now.kind == ShapeKind::Sphere && a.now.kind == ShapeKind::Box)
    return sphereAgainstBox(b.from, b.now, a.from, a.now, from, to);
  if (a.now.kind == ShapeKind::Sphere && b.now.kind == ShapeKind::Sphere)
    return sphereAgainstSphere(a.from, a.now, b.from, b.now);
  const float spacing = std::max(innerRadius(a.now) + innerRadius(b.now), kMinSpacing);
  const int samples = std::clamp(static_cast<int>(std::ceil(distance * (to - from) / spacing)), 1, kMaxSamples);
  auto sample = [&](int k) { return from + (to - from) * static_cast<float>(k) / static_cast<float>(samples); };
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
