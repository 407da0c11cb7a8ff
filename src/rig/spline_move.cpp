#include "rig/spline_move.h"

#include <cstdio>
#include <string>

#include "hubs/global_event_system.h"
#include "hubs/reference_manager.h"
#include "hubs/sound_manager.h"
#include "platform/core/world.h"
#include "platform/render/animator.h"
#include "platform/tween/tweens.h"
#include "rig/gun_table.h"
#include "rig/shooting_mechanic.h"

namespace {

constexpr float kKnockBack = 1.0f;  // units back along z
constexpr float kKnockBackHeight = 0.2f;
constexpr float kKnockBackSeconds = 0.5f;
constexpr float kSwapDelay = 0.5f;  // real seconds from arrival at a table to the swap

std::string seconds(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// The character stands idle and its running sound stops.
void standStill() {
  if (ShootingMechanic* mechanic = ShootingMechanic::instance.get())
    if (mechanic->character) mechanic->character->setTrigger("ldle");
  ReferenceManager* registry = ReferenceManager::instance.get();
  if (SoundManager* sounds = registry ? registry->soundManager.get() : nullptr)
    if (sounds->runningSound) sounds->runningSound->stop();
}

}  // namespace

void SplineMove::start() {
  if (ReferenceManager* registry = ReferenceManager::instance.get())
    if (GlobalEventSystem* hub = registry->globalEventSystem.get()) {
      hub->onMissionStarted.subscribe<&SplineMove::onMovePlayer>(*this);
      hub->onMissionComplete.subscribe<&SplineMove::missionComplete>(*this);
    }
  currentSpeed = initialSpeed;
}

void SplineMove::onMovePlayer() {
  if (finished_ || !lastPoint) return;
  engine::GameObject& rig = gameObject();
  const float duration = glm::distance(rig.position(), lastPoint->position()) / currentSpeed;
  world().log().debug("on move player = " + seconds(duration));
  moving = engine::Tweens::of(world()).moveZ(rig, lastPoint->position().z, duration);
  moving.setEase(engine::Ease::Linear);
}

void SplineMove::changeSpeedFeedback(engine::GameObject& endPoint, float time) {
  if (finished_) return;  // a zone met in the step of the finish
  engine::GameObject& rig = gameObject();
  const float distance = glm::distance(rig.position(), endPoint.position());
  moving.kill();
  engine::Tweens::of(world())
      .moveZ(rig, endPoint.position().z, distance / time)
      .setEase(engine::Ease::Linear)
      .setId("MoveFB")
      .onComplete([this] { setInitialSpeed(); });
}

void SplineMove::setInitialSpeed() {
  currentSpeed = initialSpeed;
  engine::Tweens::of(world()).kill("MoveFB");
  moving.kill();
  onMovePlayer();
}

// A knock-back in the air (a second obstacle met within the jump) takes over
// from the first jump and lands where the first took off from: on the road.
void SplineMove::fallBack() {
  if (finished_) return;  // a knock-back met in the step of the finish
  engine::GameObject& rig = gameObject();
  moving.kill();
  const engine::Vec3 from = rig.position();
  if (!knockBack_.isActive()) roadY_ = from.y;
  knockBack_.kill();
  knockBack_ = engine::Tweens::of(world())
                   .jump(rig, {from.x, roadY_, from.z - kKnockBack}, kKnockBackHeight, 1, kKnockBackSeconds)
                   .onComplete([this] { setInitialSpeed(); });
}

void SplineMove::tableAnimation(engine::GameObject& endPoint, float time, GunTable& gunTable) {
  engine::GameObject& rig = gameObject();
  const float distance = glm::distance(rig.position(), endPoint.position());
  moving.kill();
  engine::GameObject* character = rig.child(0);
  if (!character || finished_) return;
  characterHome_ = character->localPosition();
  engine::Ref<GunTable> table = gunTable;
  tableWalk_ = engine::Tweens::of(world())
                   .move(*character, endPoint.position(), distance / time)
                   .setEase(engine::Ease::Linear)
                   .setId("TableAnim")
                   .onComplete([this, table] {
                     if (table) arriveAtTable(*table);
                   });
}

void SplineMove::arriveAtTable(GunTable& gunTable) {
  standStill();
  gunTable.isReachedOnTable = true;
  engine::Tweens::of(world()).delayedCall(gunTable, kSwapDelay, [&gunTable] { gunTable.setGunOnCharacter(); });
}

// The rig's root, and its collider with it, comes to where the character stands
// at the table, and the character back onto the root: what is seen is what hits.
void SplineMove::leaveTable() {
  engine::GameObject& rig = gameObject();
  engine::GameObject* character = rig.child(0);
  if (!character) return;
  const engine::Vec3 standing = character->position();
  rig.setPosition({standing.x, rig.position().y, standing.z});
  character->setLocalPosition(characterHome_);
}

// Once the mission is complete the rig stays put: a speed-zone move or a knock-back
// still under way is stopped too, so its completion cannot restart the run.
// A table walk begun in the physics step of the finish stops too, and the
// character stays on the rig.
void SplineMove::missionComplete() {
  finished_ = true;
  moving.kill();
  knockBack_.kill();
  if (tableWalk_.isActive()) {
    tableWalk_.kill();
    if (engine::GameObject* character = gameObject().child(0)) character->setLocalPosition(characterHome_);
  }
  engine::Tweens::of(world()).kill("MoveFB");
  standStill();
}

void SplineMove::visitRefs(engine::RefVisitor& visit) { visit(lastPoint); }
