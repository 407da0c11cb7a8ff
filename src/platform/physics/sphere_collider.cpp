/*
 * Turns a sphere collider's local centre and radius into a world shape, and lists its settings.
 */
#include "platform/physics/sphere_collider.h"

#include <algorithm>

#include "platform/physics/pose.h"

namespace engine {

Shape SphereCollider::worldShape() const {
  const Pose pose = worldPose(gameObject());
  // A mirrored scale of (-2, 1, 1) still doubles the radius.
  const Vec3 scale = glm::abs(pose.scale);
  return sphereShape(pose.transformPoint(center), radius * std::max({scale.x, scale.y, scale.z}));
}

ShapeSettings SphereCollider::shapeSettings() const {
  return {center.x, center.y, center.z, radius, 0.0f, 0.0f, 0.0f, 0.0f};
}

}  // namespace engine
