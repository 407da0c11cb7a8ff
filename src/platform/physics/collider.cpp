/*
 * Joins colliders to the Physics service on enable and takes them out on disable, while layer and
 * body are looked up on each call.
 */
#include "platform/physics/collider.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace engine {

int Collider::layer() const { return gameObject().layer(); }

Rigidbody* Collider::attachedRigidbody() const { return nearestBody(gameObject()); }

void Collider::onEnable() {
  // With no Physics provided yet, the collider stays unregistered until a later onEnable.
  if (Physics* physics = world().findService<Physics>()) physics->add(*this);
}

void Collider::onDisable() {
  if (Physics* physics = world().findService<Physics>()) physics->remove(*this);
}

}  // namespace engine
