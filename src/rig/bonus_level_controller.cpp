/*
 * Steers its own object sideways while canControl is set. start() subscribes to the two mission
 * events of the global event system; the started event sets the flag, the complete event clears
 * it, and update() turns input into movement only while it is set.
 */
#include "rig/bonus_level_controller.h"

#include "hubs/global_event_system.h"
#include "hubs/reference_manager.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/animator.h"
#include "rig/steering.h"

void BonusLevelController::start() {
  if (character) character->setTrigger("Idle");
  if (ReferenceManager* registry = ReferenceManager::instance.get())
    if (GlobalEventSystem* hub = registry->globalEventSystem.get()) {
      hub->onMissionStarted.subscribe<&BonusLevelController::onMissionStart>(*this);
      hub->onMissionComplete.subscribe<&BonusLevelController::onMissionComplete>(*this);
    }
}

void BonusLevelController::update() {
  if (canControl) handleInput();
}

void BonusLevelController::onMissionStart() {
  if (character) character->setTrigger("Running");
  canControl = true;
}

void BonusLevelController::onMissionComplete() { canControl = false; }

void BonusLevelController::handleInput() {
  const engine::Input* input = world().findService<engine::Input>();
  // Without an input service the move still runs, with a default SteeringInput.
  moveObject(input ? horizontalInput(*input, inputSpeed) : SteeringInput{});
}

void BonusLevelController::moveObject(SteeringInput horizontalInput) {
  moveSideways(gameObject(), horizontalInput, inputSpeed, world().clock().deltaTime, {minClampX, maxClampX});
}

void BonusLevelController::visitRefs(engine::RefVisitor& visit) { visit(character); }
