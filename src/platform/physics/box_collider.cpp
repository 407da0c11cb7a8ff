/*
 * Derives the box from the object's current pose on every call, storing no shape.
 */
#include "platform/physics/box_collider.h"

#include "platform/physics/pose.h"

namespace engine {

Shape BoxCollider::worldShape() const {
  const Pose pose = worldPose(gameObject());
  // Size 2 at scale -3 gives half extent 3; abs discards the mirroring.
  return boxShape(pose.transformPoint(center), pose.rotation, size * glm::abs(pose.scale) * 0.5f);
}

ShapeSettings BoxCollider::shapeSettings() const {
  return {center.x, center.y, center.z, size.x, size.y, size.z, 0.0f, 0.0f};
}

}  // namespace engine
