#include "track/add_guns_gate.h"

#include <glm/geometric.hpp>

#include "hubs/level.h"
#include "hubs/player_pref_manager.h"
#include "hubs/reference_manager.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/tween/tween_animation.h"
#include "platform/tween/tweens.h"
#include "platform/ui/world_text.h"
#include "rig/gun_table.h"
#include "track/number_format.h"
#include "track/saturating.h"
#include "track/track_rules.h"

namespace {
constexpr float kLaunchCount = 6.0f;    // bullets that send the gate off
constexpr float kMagazineStep = 30.0f;  // degrees per hit
constexpr float kMagazineSeconds = 0.3f;
constexpr float kAsideX = -1.3f;  // where the hop lands, across the track
constexpr float kHopHeight = 1.0f;
constexpr float kHopSeconds = 1.0f;
constexpr float kFlightSpeed = 5.0f;  // units per second
}  // namespace

void AddGunsGate::start() {
  if (ReferenceManager* registry = ReferenceManager::instance.get()) target = registry->addGunPosition;
  updateText();
}

void AddGunsGate::updateText() {
  PlayerPrefManager::save();
  if (totalCount >= kLaunchCount) {
    if (auto* collider = gameObject().getComponent<engine::BoxCollider>()) collider->setEnabled(false);
    startAnimation();
  }
  if (engine::WorldText* label = totalCountText.get()) label->text = formatWhole(totalCount);
}

void AddGunsGate::onTriggerEnter(engine::Collider& other) {
  engine::GameObject& entered = other.gameObject();
  if (isBullet(entered)) {
    PlayerPrefManager::setAddGun(saturatingAdd(PlayerPrefManager::getAddGun(), 1));
    totalCount += 1.0f;
    updateText();
    magazineAnimation();
    consumeBullet(entered);
  } else if (isPlayer(entered)) {
    startAnimation();
  }
}

void AddGunsGate::magazineAnimation() {
  if (magazineBullet < 0 || magazineBullet >= static_cast<int>(bullets.size())) return;
  if (magazine)
    engine::Tweens::of(world()).rotate(*magazine, {0.0f, 0.0f, kMagazineStep * static_cast<float>(magazineBullet)},
                                       kMagazineSeconds);
  if (engine::GameObject* bullet = bullets[magazineBullet].get()) bullet->setActive(true);
  ++magazineBullet;
}

void AddGunsGate::startAnimation() {
  if (flying_) return;
  flying_ = true;
  if (auto* animation = gameObject().getComponent<engine::TweenAnimation>()) animation->kill();
  const engine::Vec3 here = gameObject().position();
  const float travel = target ? glm::distance(here, target->position()) / kFlightSpeed : 0.0f;
  engine::Ref<AddGunsGate> self = this;
  engine::Tweens::of(world())
      .jump(gameObject(), {kAsideX, here.y, here.z}, kHopHeight, 1, kHopSeconds)
      .onComplete([self, travel] {
        if (self) self->flyToTarget(travel);
      });
}

void AddGunsGate::flyToTarget(float travel) {
  engine::Ref<AddGunsGate> self = this;
  if (!target) {
    arrive();
    return;
  }
  engine::Tweens::of(world()).move(gameObject(), target->position(), travel).onComplete([self] {
    if (self) self->arrive();
  });
}

void AddGunsGate::arrive() {
  gameObject().setActive(false);
  const int perGun = Level::AddGunOnBullet;
  if (perGun <= 0 || PlayerPrefManager::getAddGun() < perGun) return;
  world().log().info("Start Animation");
  if (GunTable* table = GunTable::instance.get()) table->addGun();
  PlayerPrefManager::setAddGun(PlayerPrefManager::getAddGun() - perGun);
  PlayerPrefManager::save();
}

void AddGunsGate::visitRefs(engine::RefVisitor& visit) {
  visit(totalCountText);
  visit(target);
  visit(magazine);
  visit(bullets);
}
