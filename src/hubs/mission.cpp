/*
 * Looks the event hub up through the registry on each call, since a new scene replaces the
 * registry, and raises completion only while the hub reports it open.
 */
#include "hubs/mission.h"

#include "hubs/global_event_system.h"
#include "hubs/reference_manager.h"

namespace {
GlobalEventSystem* hub() {
  ReferenceManager* registry = ReferenceManager::instance.get();
  return registry ? registry->globalEventSystem.get() : nullptr;
}
}  // namespace

bool completeMission() {
  GlobalEventSystem* events = hub();
  if (!events || events->missionIsComplete()) return false;
  events->missionComplete();
  return true;
}

bool missionIsComplete() {
  const GlobalEventSystem* events = hub();
  return events && events->missionIsComplete();
}
