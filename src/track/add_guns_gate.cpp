#include "track/add_guns_gate.h"

#include <vector>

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
constexpr float kFlightSpeed = 5.0f;   // units per second
constexpr float kFlightScale = 0.35f;  // of its size, by the time it reaches the rig
}  // namespace

// A registry replaces any target set earlier; without one the existing target stays.
void AddGunsGate::start() {
  if (ReferenceManager* registry = ReferenceManager::instance.get()) target = registry->addGunPosition;
  updateText();
}

// Also called from start, so the label shows the initial count before any hit.
void AddGunsGate::updateText() {
  PlayerPrefManager::save();
  if (totalCount >= kLaunchCount) {
    // With the collider off, the gate stops taking hits once it has launched by count.
    if (auto* collider = gameObject().getComponent<engine::BoxCollider>()) collider->setEnabled(false);
    startAnimation();
  }
  if (engine::WorldText* label = totalCountText.get()) label->text = formatWhole(totalCount);
}

void AddGunsGate::onTriggerEnter(engine::Collider& other) {
  engine::GameObject& entered = other.gameObject();
  if (isBullet(entered)) {
    // This store is shared by all gates, while totalCount belongs to this one.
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

// Sent off by its bullets (its collider already off) it flies to the rig at once;
// touched by the rig it first hops aside beside it, still catching bullets. Both
// moves keep pace with the rig, so the camera behind it never runs into the gate.
void AddGunsGate::startAnimation() {
  if (flying_) return;
  flying_ = true;
  if (auto* animation = gameObject().getComponent<engine::TweenAnimation>()) animation->kill();
  const engine::Vec3 here = gameObject().position();
  const float travel = target ? glm::distance(here, target->position()) / kFlightSpeed : 0.0f;
  const auto* collider = gameObject().getComponent<engine::BoxCollider>();
  if (!target || !collider || !collider->enabled()) {
    flyToTarget(kHopSeconds + travel);
    return;
  }
  engine::Ref<AddGunsGate> self = this;
  const engine::Vec3 offset = here - target->position();
  const float aside = kAsideX - here.x;
  const auto hop = [self, offset, aside](float t) {
    if (!self || !self->target) return;
    const engine::Vec3 lift(aside * t, kHopHeight * 4.0f * t * (1.0f - t), 0.0f);
    self->gameObject().setPosition(self->target->position() + offset + lift);
  };
  engine::Tweens::of(world())
      .value(
          *this, [] { return 0.0f; }, hop, 1.0f, kHopSeconds)
      .setEase(engine::Ease::Linear)
      .onComplete([self, travel] {
        if (self) self->flyToTarget(travel);
      });
}

// It flies in the frame of the running rig, from where it is to the drop point over
// the rig's head, shrinking: along the track and up first, across last, so it never
// comes between the rig and the camera behind it. It catches no more bullets.
void AddGunsGate::flyToTarget(float seconds) {
  engine::Ref<AddGunsGate> self = this;
  if (!target) {
    arrive();
    return;
  }
  std::vector<engine::BoxCollider*> colliders;
  gameObject().getComponentsInChildren(colliders);
  for (engine::BoxCollider* collider : colliders) collider->setEnabled(false);
  engine::Tweens& tweens = engine::Tweens::of(world());
  const engine::Vec3 offset = gameObject().position() - target->position();
  const auto chase = [self, offset](float t) {
    if (!self || !self->target) return;
    const float along = 1.0f - (1.0f - t) * (1.0f - t);
    const float across = t * t * t;
    const engine::Vec3 left(offset.x * (1.0f - across), offset.y * (1.0f - along), offset.z * (1.0f - along));
    self->gameObject().setPosition(self->target->position() + left);
  };
  tweens
      .value(
          *this, [] { return 0.0f; }, chase, 1.0f, seconds)
      .setEase(engine::Ease::Linear)
      .onComplete([self] {
        if (self) self->arrive();
      });
  tweens.scale(gameObject(), gameObject().localScale().x * kFlightScale, seconds);
}

void AddGunsGate::arrive() {
  gameObject().setActive(false);
  const int perGun = Level::AddGunOnBullet;
  if (perGun <= 0 || PlayerPrefManager::getAddGun() < perGun) return;
  world().log().debug("Start Animation");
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
