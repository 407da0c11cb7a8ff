#pragma once
// A sphere collider: `radius` around `center` in the object's local space; the
// radius grows with the largest component of the lossy scale.

#include "platform/physics/collider.h"

namespace engine {

class SphereCollider : public Behaviour<SphereCollider, Collider> {
 public:
  Vec3 center{0.0f};
  float radius = 0.5f;

  Shape worldShape() const override;  // a sphere at the object's pose
  ShapeSettings shapeSettings() const override;
};

}  // namespace engine
