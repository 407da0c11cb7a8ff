#include "platform/physics/capsule_collider.h"

#include <algorithm>

#include "platform/core/game_object.h"

namespace engine {

Shape CapsuleCollider::worldShape() const {
  const Mat4 m = gameObject().localToWorld();
  const int along = static_cast<int>(axis);
  const Vec3 spine = Vec3(m[along]);
  const float length = glm::length(spine);
  Shape shape;
  shape.kind = ShapeKind::Capsule;
  shape.center = Vec3(m * Vec4(center, 1.0f));
  shape.radius = radius * std::max(glm::length(Vec3(m[(along + 1) % 3])),
                                   glm::length(Vec3(m[(along + 2) % 3])));
  const float halfSpine = std::max(0.0f, height * length * 0.5f - shape.radius);
  if (length > 0.0f) shape.axes[0] = spine / length * halfSpine;
  return shape;
}

}  // namespace engine
