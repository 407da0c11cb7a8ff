/*
 * Steers the rig sideways between mission start and completion. The two event handlers flip
 * canControl, and update does nothing while it is false. A steered frame runs in a fixed order:
 * bounds from the gun count, then input, then the clamped move.
 */
#include "rig/player_controller.h"

#include "hubs/global_event_system.h"
#include "hubs/reference_manager.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "rig/shooting_mechanic.h"
#include "rig/steering.h"

void PlayerController::start() {
  if (ReferenceManager* registry = ReferenceManager::instance.get())
    if (GlobalEventSystem* hub = registry->globalEventSystem.get()) {
      hub->onMissionStarted.subscribe<&PlayerController::onMissionStart>(*this);
      hub->onMissionComplete.subscribe<&PlayerController::onMissionComplete>(*this);
    }
}

void PlayerController::update() {
  if (canControl) handleInput();
}

void PlayerController::onMissionStart() { canControl = true; }

void PlayerController::onMissionComplete() { canControl = false; }

void PlayerController::handleInput() {
  // Must come before the move, so that a changed gun count already limits this frame's step.
  checkActiveGuns();
  const engine::Input* input = world().findService<engine::Input>();
  // Without an input service the step is zero, but it still passes through the clamp, so x is
  // pulled inside bounds that have just narrowed.
  moveObject(input ? horizontalInput(*input, inputSpeed) : SteeringInput{});
}

void PlayerController::moveObject(SteeringInput horizontalInput) {
  moveSideways(gameObject(), horizontalInput, inputSpeed, world().clock().deltaTime, {minClampX, maxClampX});
}

void PlayerController::checkActiveGuns() {
  int active = 0;
  if (const ShootingMechanic* mechanic = ShootingMechanic::instance.get())
    for (const auto& gun : mechanic->guns)
      if (gun && gun->activeInHierarchy()) ++active;
  const SteeringBounds bounds = boundsForGuns(active);
  minClampX = bounds.minClampX;
  maxClampX = bounds.maxClampX;
}
