/*
 * Steers the character sideways during a mission. start() puts the Animator in Idle and subscribes
 * to the mission events of the registry's hub. The started event sets canControl and the complete
 * event clears it; update() reads input only while it is set.
 */
#include "run/player_controller_for_bnus_level.h"

#include "flow/globel_event_system.h"
#include "flow/reference_manager.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/animator.h"
#include "run/steering.h"

void PlayerControllerForBnusLevel::start() {
  if (Dino) Dino->setTrigger("Idle");
  // With no registry or no hub nothing is subscribed, so no mission event can turn control on.
  if (ReferenceManager* registry = ReferenceManager::Instance.get())
    if (GlobelEventSystem* hub = registry->GlobelEventSystem.get()) {
      hub->OnMissionStarted.subscribe<&PlayerControllerForBnusLevel::OnMissionStart>(*this);
      hub->OnMissionComplete.subscribe<&PlayerControllerForBnusLevel::OnMissionComplete>(*this);
    }
}

void PlayerControllerForBnusLevel::update() {
  if (canControl) HandleInput();
}

void PlayerControllerForBnusLevel::OnMissionStart() {
  if (Dino) Dino->setTrigger("Running");
  canControl = true;
}

void PlayerControllerForBnusLevel::OnMissionComplete() { canControl = false; }

void PlayerControllerForBnusLevel::HandleInput() {
  const engine::Input* input = world().findService<engine::Input>();
  // Without an input service a default SteeringInput is passed on, so MoveObject still runs and
  // its clamp still applies.
  MoveObject(input ? horizontalInput(*input, inputSpeed) : SteeringInput{});
}

void PlayerControllerForBnusLevel::MoveObject(SteeringInput horizontalInput) {
  moveSideways(gameObject(), horizontalInput, inputSpeed, world().clock().deltaTime,
               {minClampX, maxClampX});
}

void PlayerControllerForBnusLevel::visitRefs(engine::RefVisitor& visit) { visit(Dino); }
