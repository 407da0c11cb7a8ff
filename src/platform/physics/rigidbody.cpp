/*
 * Registers bodies with the physics system as they are switched on and off, and finds the body
 * that governs an object.
 */
#include "platform/physics/rigidbody.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace engine {

void Rigidbody::onEnable() {
  if (Physics* physics = world().findService<Physics>()) physics->add(*this);
}

void Rigidbody::onDisable() {
  if (Physics* physics = world().findService<Physics>()) physics->remove(*this);
}

// The object is searched before its ancestors, so the closest enabled body wins.
Rigidbody* nearestBody(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    for (const auto& component : o->components())
      if (auto* body = asComponent<Rigidbody>(component.get()); body && body->enabled()) return body;
  return nullptr;
}

}  // namespace engine
