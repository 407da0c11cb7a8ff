/*
 * Completes the mission when an object tagged Player enters the trigger; other colliders are
 * ignored.
 */
#include "track/finish_point.h"

#include "hubs/mission.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"

void FinishPoint::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  world().log().debug("tr");
  completeMission();
}
