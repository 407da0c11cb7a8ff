#pragma once
// A rigid body: makes its object (and the colliders below it) a moving body.
//
// Rules
//  - Every physics step moves the object by `velocity` × step, kinematic or not.
//  - A non-kinematic body with `useGravity` also falls: gravity adds to its
//    velocity, and once its object's origin reaches the ground plane y = 0 from
//    above it lands there (y = 0, no downward speed). Kinematic bodies keep the
//    velocity they are given.
//  - There is no solid contact response: bodies pass through each other.
//  - A body counts for the trigger rule while it is enabled; switching it off makes
//    the colliders below it look for a body further up.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics/registration.h"

namespace engine {

class Rigidbody final : public Behaviour<Rigidbody> {
 public:
  Vec3 velocity{0.0f};  // world units per second
  bool isKinematic = false;
  bool useGravity = true;

  void onEnable() override;
  void onDisable() override;

 private:
  friend class Physics;
  PhysicsSlot slot_;
};

Rigidbody* nearestBody(const GameObject& object);  // enabled body on the object or an ancestor

}  // namespace engine
