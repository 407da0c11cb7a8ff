/*
 * Enters 2D colliders into the same Physics service as the 3D ones, on enable, and withdraws them
 * on disable.
 */
#include "platform/physics/collider_2d.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace engine {

int Collider2D::layer() const { return gameObject().layer(); }

Rigidbody* Collider2D::attachedRigidbody() const { return nearestBody(gameObject()); }

void Collider2D::onEnable() {
  if (Physics* physics = world().findService<Physics>()) physics->add(*this);
}

void Collider2D::onDisable() {
  // The service is looked up again here, so a world without Physics makes this a no-op.
  if (Physics* physics = world().findService<Physics>()) physics->remove(*this);
}

}  // namespace engine
