/*
 * Reduces pose and settings to a segment between the cap centers plus a radius.
 */
#include "platform/physics/capsule_collider.h"

#include <algorithm>

#include "platform/physics/pose.h"

namespace engine {

Shape CapsuleCollider::worldShape() const {
  const Pose pose = worldPose(gameObject());
  const int along = static_cast<int>(axis);
  const Vec3 scale = glm::abs(pose.scale);
  // The other two axes are found by wrapping: for Y (1) they are 2 and 0.
  const float worldRadius = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  // Height includes both caps: height 2 and radius 0.5 at scale 1 leave 0.5 each way. Clamping at
  // 0 turns a too short capsule into a sphere.
  const float halfSpine = std::max(0.0f, height * scale[along] * 0.5f - worldRadius);
  Vec3 direction(0.0f);
  direction[along] = 1.0f;
  const Vec3 spine = pose.rotation * direction * halfSpine;
  const Vec3 middle = pose.transformPoint(center);
  return capsuleShape(middle - spine, middle + spine, worldRadius);
}

ShapeSettings CapsuleCollider::shapeSettings() const {
  return {center.x, center.y, center.z, radius, height, static_cast<float>(axis), 0.0f, 0.0f};
}

}  // namespace engine
