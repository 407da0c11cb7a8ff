/*
 * Switches off up to two box colliders; a missing parent, object or collider is simply passed
 * over.
 */
#include "track/obstacle.h"

#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"

namespace {
void switchOff(engine::GameObject* object) {
  if (!object) return;
  if (auto* collider = object->getComponent<engine::BoxCollider>()) collider->setEnabled(false);
}
}  // namespace

void stopBlocking(engine::GameObject& obstacle) {
  switchOff(&obstacle);
  // If the obstacle is itself the first child, its collider is switched off twice, which changes
  // nothing.
  if (engine::GameObject* parent = obstacle.parent()) switchOff(parent->child(0));
}
