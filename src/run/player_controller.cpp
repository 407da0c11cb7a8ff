/*
 * Moves the rig sideways from player input while canControl is set. Mission events switch that
 * flag, and the bounds are worked out anew from the active guns before each move.
 */
#include "run/player_controller.h"

#include "flow/globel_event_system.h"
#include "flow/reference_manager.h"
#include "guns/shooting_mechanic.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "run/steering.h"

void PlayerController::start() {
  // Without a registry or hub nothing is subscribed, and mission events then leave canControl as
  // it is.
  if (ReferenceManager* registry = ReferenceManager::Instance.get())
    if (GlobelEventSystem* hub = registry->GlobelEventSystem.get()) {
      hub->OnMissionStarted.subscribe<&PlayerController::OnMissionStart>(*this);
      hub->OnMissionComplete.subscribe<&PlayerController::OnMissionComplete>(*this);
    }
}

void PlayerController::update() {
  if (canControl) HandleInput();
}

void PlayerController::OnMissionStart() { canControl = true; }

void PlayerController::OnMissionComplete() { canControl = false; }

void PlayerController::HandleInput() {
  CheckActiveGuns();
  const engine::Input* input = world().findService<engine::Input>();
  // A missing input service counts as no input: h is 0 and x changes only if the clamp moves it.
  MoveObject(input ? horizontalInput(*input, inputSpeed) : SteeringInput{});
}

void PlayerController::MoveObject(SteeringInput horizontalInput) {
  moveSideways(gameObject(), horizontalInput, inputSpeed, world().clock().deltaTime,
               {minClampX, maxClampX});
}

// Empty entries and guns hidden by an inactive parent are not counted. With no mechanic the count
// stays 0, which selects the default bounds of -0.8 to 0.8.
void PlayerController::CheckActiveGuns() {
  int active = 0;
  if (const Shooting_Mechanic* mechanic = Shooting_Mechanic::instance.get())
    for (const auto& gun : mechanic->Guns)
      if (gun && gun->activeInHierarchy()) ++active;
  const SteeringBounds bounds = boundsForGuns(active);
  minClampX = bounds.minClampX;
  maxClampX = bounds.maxClampX;
}
