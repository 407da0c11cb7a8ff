#pragma once
// World poses for the physics: position, rotation and lossy scale of an object,
// composed up its parents without building matrices (a step reads hundreds).

#include "platform/core/math.h"

namespace engine {

class GameObject;

struct Pose {
  Vec3 position{0.0f};
  Quat rotation = identityQuat();
  Vec3 scale{1.0f};  // lossy: the product of the scales up the hierarchy

  Vec3 transformPoint(Vec3 local) const { return position + rotation * (scale * local); }
};

Pose worldPose(const GameObject& object);
Vec3 worldPosition(const GameObject& object);  // worldPose(object).position, to the bit

}  // namespace engine
