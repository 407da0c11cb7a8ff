/*
 * Gives the rig's mover a new goal when the player enters and restores its normal speed on exit.
 * The mover is looked up through ReferenceManager at each event, and without one no speed changes.
 */
#include "track/change_player_speed.h"

#include "hubs/reference_manager.h"
#include "platform/physics/collider.h"
#include "platform/tween/tweens.h"
#include "rig/spline_move.h"

namespace {

SplineMove* mover() {
  ReferenceManager* registry = ReferenceManager::instance.get();
  return registry ? registry->splineMove.get() : nullptr;
}

}  // namespace

void ChangePlayerSpeed::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  // The type only admits or refuses the zone: both values make the same call, with endPoint as the
  // goal.
  if (movementType != MovementType::Forward && movementType != MovementType::Backward) return;
  if (SplineMove* move = mover(); move && endPoint) move->changeSpeedFeedback(*endPoint, time);
}

void ChangePlayerSpeed::onTriggerExit(engine::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  // Stopped before the speed is restored, so a tween under this id cannot go on moving things
  // afterwards.
  engine::Tweens::of(world()).kill("MoveFB");
  if (SplineMove* move = mover()) move->setInitialSpeed();
}

void ChangePlayerSpeed::visitRefs(engine::RefVisitor& visit) { visit(endPoint); }
