#pragma once
// A 2D box collider: `size` around `offset` in the object's local x/y plane,
// turned about z and scaled with the object.

#include "platform/physics/collider_2d.h"

namespace engine {

class BoxCollider2D : public Behaviour<BoxCollider2D, Collider2D> {
 public:
  Vec2 offset{0.0f};
  Vec2 size{1.0f};

  Box2D worldBox() const override;  // the box at the object's pose
  BoxSettings boxSettings() const override;
};

}  // namespace engine
