/*
 * Composes a world pose by starting from the object's local values and folding in each parent from
 * the nearest up: scale, then rotation, then offset.
 */
#include "platform/physics/pose.h"

#include "platform/core/game_object.h"

namespace engine {

Pose worldPose(const GameObject& object) {
  Pose pose{object.localPosition(), object.localRotation(), object.localScale()};
  for (const GameObject* p = object.parent(); p; p = p->parent()) {
    pose.position = p->localPosition() + p->localRotation() * (p->localScale() * pose.position);
    pose.rotation = p->localRotation() * pose.rotation;
    pose.scale = p->localScale() * pose.scale;
  }
  return pose;
}

}  // namespace engine
