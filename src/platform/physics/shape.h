#pragma once
// World-space shapes of 3D colliders and the geometry the physics system runs on
// them: bounds, overlap tests and the spacing at which a sweep is sampled.
//
// Rules
//  - A shape is a snapshot of one collider's pose; colliders make them, the
//    physics system and the queries test them.
//  - Shapes follow position, rotation and lossy scale; a box under a non-uniformly
//    scaled, rotated parent stays a box (no shear).

#include "platform/core/math.h"

namespace engine {

enum class ShapeKind { Sphere, Capsule, Box };

struct Shape {
  ShapeKind kind = ShapeKind::Sphere;
  Vec3 center{0.0f};
  Vec3 axes[3]{kRight, kUp, kForward};  // box: its unit axes; capsule: axes[0] along its spine
  Vec3 half{0.0f};                      // box: half extents; capsule: half.x = centre to cap centre
  float radius = 0.0f;                  // sphere and capsule
};

struct Aabb {
  Vec3 min{0.0f};
  Vec3 max{0.0f};
};

Shape sphereShape(Vec3 center, float radius);                  // a ball
Shape capsuleShape(Vec3 capA, Vec3 capB, float radius);        // between its cap centres
Shape boxShape(Vec3 center, Quat rotation, Vec3 halfExtents);  // a turned box

Aabb bounds(const Shape& shape);                         // smallest axis-aligned box around the shape
Aabb merged(const Aabb& a, const Aabb& b);               // box around both
inline bool touches(const Aabb& a, const Aabb& b);       // the boxes share a point
bool overlaps(const Shape& first, const Shape& second);  // the shapes share a point
float innerRadius(const Shape& shape);                   // of the largest ball inside the shape
float outerRadius(const Shape& shape);                   // of the smallest ball about its centre holding it
Shape movedTo(const Shape& shape, Vec3 center);          // the same shape around another centre

// Inline: the broad phase asks it for every candidate of every step.
bool touches(const Aabb& a, const Aabb& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.z <= b.max.z &&
         b.min.z <= a.max.z;
}

}  // namespace engine
