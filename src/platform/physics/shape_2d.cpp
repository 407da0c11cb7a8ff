/*
 * Tests parallelograms, each a centre with two half-extent vectors, against each other, a point or
 * a ray. The pair test looks for a separating axis in world space. The point and ray tests go
 * through toLocal, so a box of no area contains nothing and is not hit.
 */
#include "platform/physics/shape_2d.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kTiny = 1e-9f;

Vec2 perpendicular(Vec2 v) { return {-v.y, v.x}; }

// The axis need not be unit length: overlaps compares distances that its length scales alike.
float projectedRadius(const Box2D& box, Vec2 axis) {
  return std::abs(glm::dot(box.axes[0], axis)) + std::abs(glm::dot(box.axes[1], axis));
}

// The point in the box's own coordinates, where the box spans -1..1 on both axes;
// nothing for a box of no area.
bool toLocal(const Box2D& box, Vec2 point, Vec2& local) {
  const Vec2 a = box.axes[0], b = box.axes[1];
  const float det = a.x * b.y - a.y * b.x;
  if (std::abs(det) < kTiny) return false;
  const Vec2 d = point - box.center;
  // Cramer's rule: with axes (2,0) and (0,1), an offset of (1,1) gives (0.5,1), on the edge.
  local = {(d.x * b.y - d.y * b.x) / det, (a.x * d.y - a.y * d.x) / det};
  return true;
}

}  // namespace

bool overlaps(const Box2D& a, const Box2D& b) {
  const Vec2 d = b.center - a.center;
  const Vec2 axes[4] = {perpendicular(a.axes[0]), perpendicular(a.axes[1]), perpendicular(b.axes[0]),
                        perpendicular(b.axes[1])};
  for (Vec2 axis : axes) {
    if (glm::dot(axis, axis) < kTiny) continue;
    if (std::abs(glm::dot(d, axis)) > projectedRadius(a, axis) + projectedRadius(b, axis)) return false;
  }
  return true;
}

bool contains(const Box2D& box, Vec2 point) {
  Vec2 local;
  return toLocal(box, point, local) && std::abs(local.x) <= 1.0f && std::abs(local.y) <= 1.0f;
}

// Slab test in the box's own coordinates, where the ray keeps its parameter.
std::optional<float> rayHit(const Box2D& box, Vec2 origin, Vec2 direction, float maxDistance) {
  if (contains(box, origin)) return 0.0f;
  if (glm::dot(direction, direction) < kTiny) return std::nullopt;
  Vec2 start, ahead;
  if (!toLocal(box, origin, start) || !toLocal(box, origin + direction, ahead)) return std::nullopt;
  // Subtracting the mapped points cancels the centre, leaving the direction in box units.
  const Vec2 step = ahead - start;
  float enter = 0.0f, leave = maxDistance;
  for (int i = 0; i < 2; ++i) {
    if (std::abs(step[i]) < kTiny) {
      if (std::abs(start[i]) > 1.0f) return std::nullopt;
      continue;
    }
    // A start of -3 with step 0.5 enters at 4 and leaves at 8; a negative step swaps the two.
    float t0 = (-1.0f - start[i]) / step[i], t1 = (1.0f - start[i]) / step[i];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return std::nullopt;
  }
  return enter;
}

}  // namespace engine
