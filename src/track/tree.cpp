/*
 * Passes the rig's contact on to hopBack() and ignores all other colliders.
 */
#include "track/tree.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "track/track_cues.h"
#include "track/track_rules.h"

void Tree::onTriggerEnter(engine::Collider& other) {
  if (isPlayer(other.gameObject())) hopBack();
}
