/*
 * Projects the collider's local box onto the world's x/y plane for Physics.
 */
#include "platform/physics/box_collider_2d.h"

#include "platform/physics/pose.h"

namespace engine {

Box2D BoxCollider2D::worldBox() const {
  const Pose pose = worldPose(gameObject());
  Box2D box;
  box.center = Vec2(pose.transformPoint(Vec3(offset, 0.0f)));
  // Half the side: size.x 2 at scale.x 3 gives length 3.
  box.axes[0] = Vec2(pose.rotation * kRight) * (size.x * pose.scale.x * 0.5f);
  box.axes[1] = Vec2(pose.rotation * kUp) * (size.y * pose.scale.y * 0.5f);
  return box;
}

// Physics rereads a still object's box only when one of these changes.
BoxSettings BoxCollider2D::boxSettings() const { return {offset.x, offset.y, size.x, size.y}; }

}  // namespace engine
