/*
 * Reacts to colliders tagged Player alone; anything else entering the trigger leaves the scene
 * running.
 */
#include "run/exit_gate.h"

#include "flow/scene_index.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"

void ExitGate::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().compareTag("Player")) world().loadScene(kMainMenuScene);
}
