/*
 * Switches Tower_Camera on when a collider tagged Player enters; nothing here switches it off
 * again.
 */
#include "run/tower_camera.h"

#include "platform/physics/collider.h"

void TowerCamera::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().compareTag("Player") && Tower_Camera) Tower_Camera->setActive(true);
}

void TowerCamera::visitRefs(engine::RefVisitor& visit) { visit(Tower_Camera); }
