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

void moveBy(GameObject& object, Vec3 offset) {
  const GameObject* parent = object.parent();
  if (!parent) {
    object.setLocalPosition(object.localPosition() + offset);
    return;
  }
  const Pose frame = worldPose(*parent);
  if (frame.scale.x == 0.0f || frame.scale.y == 0.0f || frame.scale.z == 0.0f) return;
  object.setLocalPosition(object.localPosition() +
                          (glm::inverse(frame.rotation) * offset) / frame.scale);
}

}  // namespace engine
