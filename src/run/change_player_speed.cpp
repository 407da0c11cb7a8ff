/*
 * A trigger zone that changes how the rig moves while it is inside. Entry passes the end point and
 * time to the mover; exit ends that move and restores the initial speed.
 */
#include "run/change_player_speed.h"

#include "flow/reference_manager.h"
#include "platform/physics/collider.h"
#include "platform/tween/tweens.h"
#include "run/spline_move.h"

namespace {

SplineMove* mover() {
  ReferenceManager* registry = ReferenceManager::Instance.get();
  return registry ? registry->spline_Move.get() : nullptr;
}

}  // namespace

void ChangePlayerSpeed::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  // Other movement types do nothing on entry, whereas the exit handler resets the speed without
  // testing the type.
  if (movementType != MovementType::Forward && movementType != MovementType::Backward) return;
  if (SplineMove* move = mover(); move && endPoint) move->ChangeSpeedFB(*endPoint, time);
}

void ChangePlayerSpeed::onTriggerExit(engine::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  engine::Tweens::of(world()).kill("MoveFB");
  if (SplineMove* move = mover()) move->SetInitialSpeed();
}

void ChangePlayerSpeed::visitRefs(engine::RefVisitor& visit) { visit(endPoint); }
