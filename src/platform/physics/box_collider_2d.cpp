#include "platform/physics/box_collider_2d.h"

#include "platform/core/game_object.h"

namespace engine {

Box2D BoxCollider2D::worldBox() const {
  const Mat4 m = gameObject().localToWorld();
  Box2D box;
  box.center = Vec2(m * Vec4(offset, 0.0f, 1.0f));
  box.axes[0] = Vec2(m[0]) * (size.x * 0.5f);
  box.axes[1] = Vec2(m[1]) * (size.y * 0.5f);
  return box;
}

}  // namespace engine
