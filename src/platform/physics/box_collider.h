#pragma once
// A box collider: `size` around `center`, both in the object's local space.

#include "platform/physics/collider.h"

namespace engine {

class BoxCollider : public Behaviour<BoxCollider, Collider> {
 public:
  Vec3 center{0.0f};
  Vec3 size{1.0f};

  Shape worldShape() const override;  // a box turned and scaled with the object
  ShapeSettings shapeSettings() const override;
};

}  // namespace engine
