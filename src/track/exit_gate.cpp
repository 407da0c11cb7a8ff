/*
 * Passes the player's entry to the tally when one is set, and otherwise loads the menu at once;
 * other colliders are ignored.
 */
#include "track/exit_gate.h"

#include "hubs/scene_index.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "track/bonus_tally.h"

void ExitGate::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  if (BonusTally* purse = tally.get())
    purse->finish();
  else
    world().loadScene(kMainMenuScene);
}

void ExitGate::visitRefs(engine::RefVisitor& visit) { visit(tally); }
