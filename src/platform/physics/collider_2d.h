#pragma once
// Base of the 2D colliders, which live in the x/y plane of their object's pose.
//
// Rules
//  - Like the 3D colliders, a 2D collider is in the Physics service while it is
//    enabled and its object is active; it leaves silently.
//  - 2D trigger pairs follow the rigid-body rule of 3D ones: one side is a trigger
//    and at least one side has a Rigidbody (the same component as in 3D, on its
//    object or an ancestor; it only marks the body, 2D colliders are not moved).
//  - 2D pairs are found at the poses of each step, without sweeps: the 2D colliders
//    of the game (the reward bar's needle and zones, the merge grid) move slowly.

#include <array>

#include "platform/core/component.h"
#include "platform/physics/registration.h"
#include "platform/physics/shape_2d.h"

namespace engine {

class Rigidbody;

using BoxSettings = std::array<float, 4>;

class Collider2D : public Component {
 public:
  bool isTrigger = false;

  int layer() const;                            // the object's layer
  Rigidbody* attachedRigidbody() const;         // nearest enabled body on self or ancestors, or null
  virtual Box2D worldBox() const = 0;           // the box at the object's pose now
  virtual BoxSettings boxSettings() const = 0;  // its settings, to notice when they change

  void onEnable() override;
  void onDisable() override;

 private:
  friend class Physics;
  PhysicsSlot slot_;
};

}  // namespace engine
