#pragma once
// Base of the 3D colliders (box, sphere, capsule).
//
// Rules
//  - A collider takes part in physics while it is enabled and its object is active
//    in the hierarchy; it joins and leaves the Physics service through onEnable and
//    onDisable, so switching it off or deactivating its object leaves silently.
//  - Its shape follows the object's world pose and lossy scale, and its own
//    settings (center, size, radius...), at every step.
//  - Solid (non-trigger) colliders get no contact response: they take part only as
//    the other side of trigger pairs and in queries such as Physics::overlapSphere.
//  - Its body is the nearest enabled Rigidbody on its object or an ancestor.

#include <array>

#include "platform/core/component.h"
#include "platform/physics/registration.h"
#include "platform/physics/shape.h"

namespace engine {

class Rigidbody;

using ShapeSettings = std::array<float, 8>;

class Collider : public Component {
 public:
  bool isTrigger = false;

  int layer() const;                                // the object's layer
  Rigidbody* attachedRigidbody() const;             // nearest enabled body on self or ancestors
  virtual Shape worldShape() const = 0;             // the shape at the object's pose now
  virtual ShapeSettings shapeSettings() const = 0;  // its settings, to notice when they change

  void onEnable() override;
  void onDisable() override;

 private:
  friend class Physics;
  PhysicsSlot slot_;
};

}  // namespace engine
