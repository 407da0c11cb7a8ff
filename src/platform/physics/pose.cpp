/*
 * Folds each ancestor's local pose into the result, walking from the object up to its root.
 */
#include "platform/physics/pose.h"

#include "platform/core/game_object.h"

namespace engine {

Pose worldPose(const GameObject& object) {
  Pose pose{object.localPosition(), object.localRotation(), object.localScale()};
  for (const GameObject* p = object.parent(); p; p = p->parent()) {
    // Scale, then rotate, then translate; worldPosition repeats this arithmetic in the same order,
    // so change both together to keep their results identical.
    pose.position = p->localPosition() + p->localRotation() * (p->localScale() * pose.position);
    pose.rotation = p->localRotation() * pose.rotation;
    pose.scale = p->localScale() * pose.scale;
  }
  return pose;
}

Vec3 worldPosition(const GameObject& object) {
  Vec3 position = object.localPosition();
  for (const GameObject* p = object.parent(); p; p = p->parent())
    position = p->localPosition() + p->localRotation() * (p->localScale() * position);
  return position;
}

}  // namespace engine
