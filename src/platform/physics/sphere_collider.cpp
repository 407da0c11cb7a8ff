#include "platform/physics/sphere_collider.h"

#include <algorithm>

#include "platform/core/game_object.h"

namespace engine {

Shape SphereCollider::worldShape() const {
  const Mat4 m = gameObject().localToWorld();
  Shape shape;
  shape.kind = ShapeKind::Sphere;
  shape.center = Vec3(m * Vec4(center, 1.0f));
  shape.radius = radius * std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])),
                                    glm::length(Vec3(m[2]))});
  return shape;
}

}  // namespace engine
