/*
 * Builds snapshots of spheres, capsules and boxes, and tests them against each other. A builder
 * fills one common struct, and overlaps orders a pair by kind and hands it to the matching test.
 * Tests with a round shape compare a distance from its centre or spine with the radii, while two
 * boxes are tested by separating axes. Shapes that just touch count as overlapping. Nothing is
 * kept between calls.
 */
#include "platform/physics/shape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Compared with squared lengths in the segment helpers, so segments shorter than 0.001 count as
// points there, but with plain lengths in boxBox and capsuleShape.
constexpr float kTiny = 1e-6f;

// Measures along the box's own axes, and is 0 inside. With half extents of 1, a point 4 and 5
// along two axes is 3 and 4 outside, so 5 away.
float distanceToBox(const Shape& box, Vec3 p) {
  const Vec3 d = p - box.center;
  Vec3 outside(0.0f);
  for (int i = 0; i < 3; ++i) {
    const float along = std::abs(glm::dot(d, box.axes[i]));
    outside[i] = std::max(along - box.half[i], 0.0f);
  }
  return glm::length(outside);
}

Vec3 closestOnSegment(Vec3 a, Vec3 b, Vec3 p) {
  const Vec3 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // A segment this short would divide by almost zero below.
  if (len2 < kTiny) return a;
  return a + std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) * ab;
}

// Shortest distance between segments p1-q1 and p2-q2.
float segmentDistance(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
  const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
  float s = 0.0f, t = 0.0f;
  if (a < kTiny && e < kTiny) return glm::length(r);
  if (a < kTiny) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = glm::dot(d1, r);
    if (e < kTiny) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = glm::dot(d1, d2);
      const float denom = a * e - b * b;
      // Nearly parallel segments have no single closest pair, so s starts at 0 and t is worked out
      // from it.
      s = denom > kTiny ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      // When t falls off the second segment it is pinned to that end, and s must be solved again
      // for the pinned point.
      if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  return glm::length((p1 + d1 * s) - (p2 + d2 * t));
}

Vec3 capStart(const Shape& c) { return c.center - c.axes[0] * c.half.x; }
Vec3 capEnd(const Shape& c) { return c.center + c.axes[0] * c.half.x; }

bool sphereSphere(const Shape& a, const Shape& b) {
  const Vec3 d = a.center - b.center;
  const float r = a.radius + b.radius;
  return glm::dot(d, d) <= r * r;
}

bool sphereCapsule(const Shape& s, const Shape& c) {
  return glm::length(s.center - closestOnSegment(capStart(c), capEnd(c), s.center)) <= s.radius + c.radius;
}

bool capsuleCapsule(const Shape& a, const Shape& b) {
  return segmentDistance(capStart(a), capEnd(a), capStart(b), capEnd(b)) <= a.radius + b.radius;
}

bool sphereBox(const Shape& s, const Shape& box) { return distanceToBox(box, s.center) <= s.radius; }

// The distance from a point moving along a segment to a convex box is convex in
// the point's position, so a golden-section search finds its least value.
bool capsuleBox(const Shape& c, const Shape& box) {
  const Vec3 a = capStart(c), b = capEnd(c);
  auto at = [&](float t) { return distanceToBox(box, a + (b - a) * t); };
  constexpr float kGolden = 0.618034f;
  float lo = 0.0f, hi = 1.0f;
  // Each round keeps 0.618 of the interval, so it falls from 1 to below 1e-5 in about 24 rounds.
  for (int i = 0; i < 40 && hi - lo > 1e-5f; ++i) {
    const float m1 = hi - (hi - lo) * kGolden, m2 = lo + (hi - lo) * kGolden;
    if (at(m1) <= c.radius || at(m2) <= c.radius) return true;
    // Convexity puts the least value on the side of the smaller sample, so the part beyond the
    // larger one can go.
    if (at(m1) < at(m2))
      hi = m2;
    else
      lo = m1;
  }
  // The least distance may lie at a cap centre, which the shrinking interval approaches but does
  // not sample.
  return std::min({at(0.0f), at(1.0f), at((lo + hi) * 0.5f)}) <= c.radius;
}

// Half the length of the box's shadow on the axis, which must be a unit vector.
float projectedRadius(const Shape& box, Vec3 axis) {
  return box.half[0] * std::abs(glm::dot(box.axes[0], axis)) + box.half[1] * std::abs(glm::dot(box.axes[1], axis)) +
         box.half[2] * std::abs(glm::dot(box.axes[2], axis));
}

// Separating axes: the faces of both boxes and the cross products of their edges.
bool boxBox(const Shape& a, const Shape& b) {
  const Vec3 d = b.center - a.center;
  auto separates = [&](Vec3 axis) {
    const float len = glm::length(axis);
    // Parallel edges give a cross product near zero, which has no direction to test.
    if (len < kTiny) return false;
    axis /= len;
    return std::abs(glm::dot(d, axis)) > projectedRadius(a, axis) + projectedRadius(b, axis);
  };
  for (int i = 0; i < 3; ++i)
    if (separates(a.axes[i]) || separates(b.axes[i])) return false;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (separates(glm::cross(a.axes[i], b.axes[j]))) return false;
  return true;
}

}  // namespace

Shape sphereShape(Vec3 center, float radius) {
  Shape s;
  s.center = center;
  s.radius = std::max(radius, 0.0f);
  return s;
}

Shape capsuleShape(Vec3 capA, Vec3 capB, float radius) {
  Shape s;
  s.kind = ShapeKind::Capsule;
  s.center = (capA + capB) * 0.5f;
  const float length = glm::length(capB - capA);
  // With both caps in one place the spine keeps its default axis, which avoids a division by zero.
  if (length > kTiny) s.axes[0] = (capB - capA) / length;
  s.half.x = length * 0.5f;
  s.radius = std::max(radius, 0.0f);
  return s;
}

Shape boxShape(Vec3 center, Quat rotation, Vec3 halfExtents) {
  Shape s;
  s.kind = ShapeKind::Box;
  s.center = center;
  s.axes[0] = rotation * kRight;
  s.axes[1] = rotation * kUp;
  s.axes[2] = rotation * kForward;
  // A mirrored scale can make extents negative, and the tests need them positive.
  s.half = glm::abs(halfExtents);
  return s;
}

Aabb bounds(const Shape& shape) {
  Vec3 extent(shape.radius);
  if (shape.kind == ShapeKind::Capsule) extent += glm::abs(shape.axes[0]) * shape.half.x;
  if (shape.kind == ShapeKind::Box)
    extent = glm::abs(shape.axes[0]) * shape.half.x + glm::abs(shape.axes[1]) * shape.half.y +
             glm::abs(shape.axes[2]) * shape.half.z;
  return {shape.center - extent, shape.center + extent};
}

Aabb merged(const Aabb& a, const Aabb& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

bool overlaps(const Shape& first, const Shape& second) {
  // The switch handles pairs whose first kind comes no later in ShapeKind than the second, so it
  // relies on the order of that enum.
  const bool inOrder = first.kind <= second.kind;
  const Shape& a = inOrder ? first : second;
  const Shape& b = inOrder ? second : first;
  switch (a.kind) {
    case ShapeKind::Sphere:
      if (b.kind == ShapeKind::Sphere) return sphereSphere(a, b);
      if (b.kind == ShapeKind::Capsule) return sphereCapsule(a, b);
      return sphereBox(a, b);
    case ShapeKind::Capsule:
      if (b.kind == ShapeKind::Capsule) return capsuleCapsule(a, b);
      return capsuleBox(a, b);
    case ShapeKind::Box:
      return boxBox(a, b);
  }
  return false;
}

float innerRadius(const Shape& shape) {
  if (shape.kind != ShapeKind::Box) return shape.radius;
  return std::min({shape.half.x, shape.half.y, shape.half.z});
}

// For a box this reaches its corners: half extents 1, 2, 2 give 3.
float outerRadius(const Shape& shape) {
  if (shape.kind == ShapeKind::Box) return glm::length(shape.half);
  return shape.radius + (shape.kind == ShapeKind::Capsule ? shape.half.x : 0.0f);
}

// Axes and sizes stay as they are, so a sweep built on this slides the shape without turning it.
Shape movedTo(const Shape& shape, Vec3 center) {
  Shape moved = shape;
  moved.center = center;
  return moved;
}

}  // namespace engine
