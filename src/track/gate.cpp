#include "track/gate.h"

#include <algorithm>
#include <vector>

#include "guns/shooting_mechanic.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"
#include "platform/ui/world_text.h"
#include "track/number_format.h"
#include "track/scale_pulse.h"
#include "track/track_cues.h"
#include "track/track_rules.h"

namespace {
constexpr float kElevenths = 11.0f;  // range and fire rate take a eleventh of the count
constexpr float kFlashAlpha = 0.7f;
constexpr ScaleStep kNumberOut{1.4f, 0.06f, engine::Ease::OutQuad};
constexpr ScaleStep kNumberBack{1.0f, 0.12f, engine::Ease::OutQuad};
}

void Gate::start() {
  ChangeColors();
  UpdateText();
  INIT();
}

void Gate::ChangeColors() {
  IsGreenGate = Total_Count >= 0.0f;
  if (engine::SpriteRenderer* area = image_1.get())
    area->color = engine::Vec4(IsGreenGate ? engine::Vec3(0, 1, 0) : engine::Vec3(1, 0, 0), area->color.a);
}

void Gate::UpdateText() {
  if (engine::WorldText* label = Text_Total_Count.get()) label->text = FormatGateCount(Total_Count, IsGreenGate);
}

void Gate::INIT() {
  if (const engine::GameObject* icons = Icons.get())
    for (std::size_t kind = 0; kind < icons->childCount(); ++kind)
      icons->child(kind)->setActive(kind == static_cast<std::size_t>(Gate_Type));
  engine::WorldText* label = Text_Powerup_Type.get();
  if (!label) return;
  switch (Gate_Type) {
    case ::Gate_Type::Damage: label->text = "Damage"; break;
    case ::Gate_Type::Range: label->text = "Range"; break;
    case ::Gate_Type::FireRate: label->text = "FireRate"; break;
  }
}

void Gate::PlayAnimation() {
  PulseScale(gameObject(), {31.0f, 0.1f, engine::Ease::InOutBounce}, {29.0f, 0.1f, engine::Ease::InOutBounce});
}

void Gate::update() {
  if (flashLeft_ <= 0.0f) return;
  flashLeft_ = std::max(0.0f, flashLeft_ - world().clock().deltaTime);
  if (engine::SpriteRenderer* sheen = flash.get()) {
    sheen->color.a = kFlashAlpha * flashLeft_ / kFlashSeconds;
    sheen->setEnabled(flashLeft_ > 0.0f);  // an unlit sheen costs no drawing
  }
}

void Gate::TurnOff() {
  std::vector<engine::BoxCollider*> colliders;
  gameObject().getComponentsInChildren(colliders);
  for (engine::BoxCollider* collider : colliders) collider->setEnabled(false);
  engine::Ref<engine::GameObject> self = &gameObject();
  engine::Tweens::of(world()).scale(gameObject(), 0.0f, 0.2f).onComplete([self] {
    if (self) self->setActive(false);
  });
}

void Gate::onTriggerEnter(engine::Collider& other) {
  engine::GameObject& entered = other.gameObject();
  if (IsBullet(entered))
    takeHit(entered);
  else if (IsPlayer(entered))
    letPlayerThrough();
}

void Gate::takeHit(engine::GameObject& bullet) {
  PlayCue(&SoundManger::Gate_Hit);
  PlayHitEffect(bullet.position());
  PlayAnimation();
  flashLeft_ = kFlashSeconds;
  if (engine::SpriteRenderer* sheen = flash.get()) sheen->setEnabled(true);
  Total_Count += Multiplier;
  ChangeColors();
  UpdateText();
  if (engine::WorldText* label = Text_Total_Count.get()) PulseScale(label->gameObject(), kNumberOut, kNumberBack);
  ConsumeUnlessPiercing(bullet);
}

void Gate::letPlayerThrough() {
  Shooting_Mechanic* mechanic = Shooting_Mechanic::instance.get();
  if (mechanic && IsGreenGate) {
    switch (Gate_Type) {
      case ::Gate_Type::Damage: mechanic->Shoot_Damage += Total_Count; break;
      case ::Gate_Type::Range: mechanic->Shoot_Range += Total_Count / kElevenths; break;
      case ::Gate_Type::FireRate: mechanic->Shoot_FireRate += Total_Count / kElevenths; break;
    }
  }
  TurnOff();
}

void Gate::visitRefs(engine::RefVisitor& visit) {
  visit(Text_Total_Count);
  visit(Text_Powerup_Type);
  visit(image_1);
  visit(flash);
  visit(Icons);
}
