/*
 * Activates the referenced camera object when a "Player" collider enters, unless the reference is
 * empty or the mission complete.
 */
#include "track/tower_camera.h"

#include "hubs/mission.h"
#include "platform/physics/collider.h"

void TowerCamera::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().compareTag("Player") && towerCamera && !missionIsComplete()) towerCamera->setActive(true);
}

void TowerCamera::visitRefs(engine::RefVisitor& visit) { visit(towerCamera); }
