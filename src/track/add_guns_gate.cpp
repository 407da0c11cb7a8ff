#include "track/add_guns_gate.h"

#include <glm/geometric.hpp>

#include "flow/level.h"
#include "flow/player_pref_manager.h"
#include "flow/reference_manager.h"
#include "guns/gun_table.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/tween/tween_animation.h"
#include "platform/tween/tweens.h"
#include "platform/ui/world_text.h"
#include "track/number_format.h"
#include "track/saturating.h"
#include "track/track_rules.h"

namespace {
constexpr float kLaunchCount = 6.0f;     // bullets that send the gate off
constexpr float kMagazineStep = 30.0f;   // degrees per hit
constexpr float kMagazineSeconds = 0.3f;
constexpr float kAsideX = -1.3f;         // where the hop lands, across the track
constexpr float kHopHeight = 1.0f;
constexpr float kHopSeconds = 1.0f;
constexpr float kFlightSpeed = 5.0f;     // units per second
}  // namespace

void AddGunsGate::start() {
  if (ReferenceManager* registry = ReferenceManager::Instance.get()) Target = registry->Add_Gun_Pos;
  UpdateText();
}

void AddGunsGate::UpdateText() {
  PlayerPrefManager::Save();
  if (Total_Count >= kLaunchCount) {
    if (auto* collider = gameObject().getComponent<engine::BoxCollider>()) collider->setEnabled(false);
    StartAnimation();
  }
  if (engine::WorldText* label = Text_Total_Count.get()) label->text = FormatF0(Total_Count);
}

void AddGunsGate::onTriggerEnter(engine::Collider& other) {
  engine::GameObject& entered = other.gameObject();
  if (IsBullet(entered)) {
    PlayerPrefManager::SetAddGun(SaturatingAdd(PlayerPrefManager::GetAddGun(), 1));
    Total_Count += 1.0f;
    UpdateText();
    MagzineAnim();
    ConsumeBullet(entered);
  } else if (IsPlayer(entered)) {
    StartAnimation();
  }
}

void AddGunsGate::MagzineAnim() {
  if (magzinebullet < 0 || magzinebullet >= static_cast<int>(Bullets.size())) return;
  if (Magzine)
    engine::Tweens::of(world()).rotate(*Magzine, {0.0f, 0.0f, kMagazineStep * static_cast<float>(magzinebullet)}, kMagazineSeconds);
  if (engine::GameObject* bullet = Bullets[magzinebullet].get()) bullet->setActive(true);
  ++magzinebullet;
}

void AddGunsGate::StartAnimation() {
  if (flying_) return;
  flying_ = true;
  if (auto* animation = gameObject().getComponent<engine::TweenAnimation>()) animation->kill();
  const engine::Vec3 here = gameObject().position();
  const float travel = Target ? glm::distance(here, Target->position()) / kFlightSpeed : 0.0f;
  engine::Ref<AddGunsGate> self = this;
  engine::Tweens::of(world())
      .jump(gameObject(), {kAsideX, here.y, here.z}, kHopHeight, 1, kHopSeconds)
      .onComplete([self, travel] {
        if (self) self->flyToTarget(travel);
      });
}

void AddGunsGate::flyToTarget(float travel) {
  engine::Ref<AddGunsGate> self = this;
  if (!Target) {
    arrive();
    return;
  }
  engine::Tweens::of(world()).move(gameObject(), Target->position(), travel).onComplete([self] {
    if (self) self->arrive();
  });
}

void AddGunsGate::arrive() {
  gameObject().setActive(false);
  const int perGun = Level::AddGunOnBullet;
  if (perGun <= 0 || PlayerPrefManager::GetAddGun() < perGun) return;
  world().log().info("Start Animation");
  if (GunTable* table = GunTable::Instance.get()) table->AddGun();
  PlayerPrefManager::SetAddGun(PlayerPrefManager::GetAddGun() - perGun);
  PlayerPrefManager::Save();
}

void AddGunsGate::visitRefs(engine::RefVisitor& visit) {
  visit(Text_Total_Count);
  visit(Target);
  visit(Magzine);
  visit(Bullets);
}
