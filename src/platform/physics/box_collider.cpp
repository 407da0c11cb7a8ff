#include "platform/physics/box_collider.h"

#include "platform/core/game_object.h"

namespace engine {

Shape BoxCollider::worldShape() const {
  const Mat4 m = gameObject().localToWorld();
  Shape shape;
  shape.kind = ShapeKind::Box;
  shape.center = Vec3(m * Vec4(center, 1.0f));
  for (int i = 0; i < 3; ++i) shape.axes[i] = Vec3(m[i]) * (size[i] * 0.5f);
  return shape;
}

}  // namespace engine
