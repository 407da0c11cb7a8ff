/*
 * Raises the mission-complete event on the registry's hub; without a registry or hub, nothing
 * happens.
 */
#include "run/mission.h"

#include "flow/globel_event_system.h"
#include "flow/reference_manager.h"

void CompleteMission() {
  ReferenceManager* registry = ReferenceManager::Instance.get();
  if (GlobelEventSystem* hub = registry ? registry->GlobelEventSystem.get() : nullptr) hub->MissionComplete();
}
