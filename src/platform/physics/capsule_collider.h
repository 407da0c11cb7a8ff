#pragma once
// A capsule collider: a cylinder of `radius` capped by half-spheres, `height` long
// from end to end along one local axis, around `center`. The height scales with
// the lossy scale along that axis, the radius with the larger of the other two.

#include "platform/physics/collider.h"

namespace engine {

enum class Axis { X, Y, Z };

class CapsuleCollider : public Behaviour<CapsuleCollider, Collider> {
 public:
  Vec3 center{0.0f};
  float radius = 0.5f;
  float height = 2.0f;
  Axis axis = Axis::Y;

  Shape worldShape() const override;  // a capsule at the object's pose
  ShapeSettings shapeSettings() const override;
};

}  // namespace engine
