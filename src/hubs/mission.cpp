/*
 * Forwards a completed mission to the current registry's event hub, testing both references on the
 * way.
 */
#include "hubs/mission.h"

#include "hubs/global_event_system.h"
#include "hubs/reference_manager.h"

void completeMission() {
  ReferenceManager* registry = ReferenceManager::instance.get();
  if (GlobalEventSystem* hub = registry ? registry->globalEventSystem.get() : nullptr) hub->missionComplete();
}
