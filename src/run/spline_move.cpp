#include "run/spline_move.h"

#include <cstdio>
#include <string>

#include "flow/globel_event_system.h"
#include "flow/reference_manager.h"
#include "flow/sound_manger.h"
#include "guns/gun_table.h"
#include "guns/shooting_mechanic.h"
#include "platform/core/world.h"
#include "platform/render/animator.h"
#include "platform/tween/tweens.h"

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
  if (Shooting_Mechanic* mechanic = Shooting_Mechanic::instance.get())
    if (mechanic->Dino) mechanic->Dino->setTrigger("ldle");
  ReferenceManager* registry = ReferenceManager::Instance.get();
  if (SoundManger* sounds = registry ? registry->sound_Manger.get() : nullptr)
    if (sounds->Dino_Running) sounds->Dino_Running->stop();
}

}  // namespace

void SplineMove::start() {
  if (ReferenceManager* registry = ReferenceManager::Instance.get())
    if (GlobelEventSystem* hub = registry->GlobelEventSystem.get()) {
      hub->OnMissionStarted.subscribe<&SplineMove::OnMovePlayer>(*this);
      hub->OnMissionComplete.subscribe<&SplineMove::MissionComplete>(*this);
    }
  currentSpeed = initialSpeed;
}

void SplineMove::OnMovePlayer() {
  if (finished_ || !LastPoint) return;
  engine::GameObject& rig = gameObject();
  const float duration = glm::distance(rig.position(), LastPoint->position()) / currentSpeed;
  world().log().info("on move player = " + seconds(duration));
  moving = engine::Tweens::of(world()).moveZ(rig, LastPoint->position().z, duration);
  moving.setEase(engine::Ease::Linear);
}

void SplineMove::ChangeSpeedFB(engine::GameObject& endPoint, float time) {
  if (finished_) return;  // a zone met in the step of the finish
  engine::GameObject& rig = gameObject();
  const float distance = glm::distance(rig.position(), endPoint.position());
  moving.kill();
  engine::Tweens::of(world())
      .moveZ(rig, endPoint.position().z, distance / time)
      .setEase(engine::Ease::Linear)
      .setId("MoveFB")
      .onComplete([this] { SetInitialSpeed(); });
}

void SplineMove::SetInitialSpeed() {
  currentSpeed = initialSpeed;
  engine::Tweens::of(world()).kill("MoveFB");
  moving.kill();
  OnMovePlayer();
}

void SplineMove::FallBack() {
  if (finished_) return;  // a knock-back met in the step of the finish
  engine::GameObject& rig = gameObject();
  moving.kill();
  const engine::Vec3 from = rig.position();
  knockBack_ = engine::Tweens::of(world())
                   .jump(rig, {from.x, from.y, from.z - kKnockBack}, kKnockBackHeight, 1,
                         kKnockBackSeconds)
                   .onComplete([this] { SetInitialSpeed(); });
}

void SplineMove::TableAnim(engine::GameObject& endPoint, float time, GunTable& gunTable) {
  engine::GameObject& rig = gameObject();
  const float distance = glm::distance(rig.position(), endPoint.position());
  moving.kill();
  engine::GameObject* character = rig.child(0);
  if (!character || finished_) return;
  characterHome_ = character->localPosition();
  engine::Ref<GunTable> table = gunTable;
  engine::Tweens::of(world())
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
  engine::Tweens::of(world()).delayedCall(gunTable, kSwapDelay, [&gunTable] { gunTable.SetGunOnDino(); });
}

// The rig's root, and its collider with it, comes to where the character stands
// at the table, and the character back onto the root: what is seen is what hits.
void SplineMove::LeaveTable() {
  engine::GameObject& rig = gameObject();
  engine::GameObject* character = rig.child(0);
  if (!character) return;
  const engine::Vec3 standing = character->position();
  rig.setPosition({standing.x, rig.position().y, standing.z});
  character->setLocalPosition(characterHome_);
}

// Once the mission is complete the rig stays put: a speed-zone move or a knock-back
// still under way is stopped too, so its completion cannot restart the run.
void SplineMove::MissionComplete() {
  finished_ = true;
  moving.kill();
  knockBack_.kill();
  engine::Tweens::of(world()).kill("MoveFB");
  standStill();
}

void SplineMove::visitRefs(engine::RefVisitor& visit) { visit(LastPoint); }
