/*
 * Runs a gate whose count changes with each bullet until the rig takes it or its pair partner is
 * taken instead. A trigger entry leads either to takeHit, which adds to the count and redraws the
 * gate, or to letPlayerThrough, which pays a green count into the shared ShootingMechanic and
 * shrinks the gate away. Once taken_ or spent_ is set, neither path runs again. changeColors has
 * to come before updateText and the payout, since both rely on isGreenGate.
 */
#include "track/gate.h"

#include <algorithm>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"
#include "platform/ui/world_text.h"
#include "rig/shooting_mechanic.h"
#include "rig/take_feedback.h"
#include "track/number_format.h"
#include "track/paired_gates.h"
#include "track/scale_pulse.h"
#include "track/track_cues.h"
#include "track/track_rules.h"

namespace {
// A count of 22 adds 22 / 11 = 2 to range or fire rate, while damage takes the whole 22.
constexpr float kElevenths = 11.0f;  // range and fire rate take a eleventh of the count
constexpr float kFlashAlpha = 0.7f;
constexpr ScaleStep kNumberOut{1.4f, 0.06f, engine::Ease::OutQuad};
constexpr ScaleStep kNumberBack{1.0f, 0.12f, engine::Ease::OutQuad};
constexpr engine::Color kLossText{1.0f, 0.3f, 0.3f, 1.0f};
}  // namespace

void Gate::start() {
  changeColors();
  updateText();
  init();
}

void Gate::changeColors() {
  isGreenGate = totalCount >= 0.0f;
  if (engine::SpriteRenderer* area = image.get())
    area->color = engine::Vec4(isGreenGate ? engine::Vec3(0, 1, 0) : engine::Vec3(1, 0, 0), area->color.a);
}

void Gate::updateText() {
  if (engine::WorldText* label = totalCountText.get()) label->text = formatGateCount(totalCount, isGreenGate);
}

void Gate::init() {
  if (const engine::GameObject* icons = kindIcons.get())
    for (std::size_t kind = 0; kind < icons->childCount(); ++kind)
      icons->child(kind)->setActive(kind == static_cast<std::size_t>(gateType));
  engine::WorldText* label = powerUpTypeText.get();
  if (!label) return;
  switch (gateType) {
    case ::GateType::Damage:
      label->text = "Damage";
      break;
    case ::GateType::Range:
      label->text = "Range";
      break;
    case ::GateType::FireRate:
      label->text = "FireRate";
      break;
  }
}

void Gate::playAnimation() {
  pulseScale(gameObject(), {31.0f, 0.1f, engine::Ease::InOutBounce}, {29.0f, 0.1f, engine::Ease::InOutBounce});
}

void Gate::update() {
  if (flashLeft_ <= 0.0f) return;
  // Stopping at exactly 0 keeps the alpha from going negative and lets this last pass switch the
  // sheen off before the early return takes over.
  flashLeft_ = std::max(0.0f, flashLeft_ - world().clock().deltaTime);
  if (engine::SpriteRenderer* sheen = flash.get()) {
    // The fade is linear: with 0.06 s of the 0.12 s left, the alpha is 0.7 * 0.5 = 0.35.
    sheen->color.a = kFlashAlpha * flashLeft_ / kFlashSeconds;
    sheen->setEnabled(flashLeft_ > 0.0f);  // an unlit sheen costs no drawing
  }
}

void Gate::turnOff() {
  std::vector<engine::BoxCollider*> colliders;
  gameObject().getComponentsInChildren(colliders);
  // The colliders go off at once because the gate stays active for the 0.2 s of the shrink.
  for (engine::BoxCollider* collider : colliders) collider->setEnabled(false);
  // The tween ends later, when the gate may already be destroyed, so the callback tests a handle
  // instead of using this.
  engine::Ref<engine::GameObject> self = &gameObject();
  engine::Tweens::of(world()).scale(gameObject(), 0.0f, 0.2f).onComplete([self] {
    if (self) self->setActive(false);
  });
}

void Gate::spend() {
  if (taken_ || spent_) return;
  spent_ = true;
  showSpent(gameObject());
}

// A gate entered in the physics step that took or spent it still hears of it: the
// flags, not the colliders, settle it.
void Gate::onTriggerEnter(engine::Collider& other) {
  if (taken_ || spent_) return;
  engine::GameObject& entered = other.gameObject();
  if (isBullet(entered))
    takeHit(entered);
  else if (isPlayer(entered))
    letPlayerThrough();
}

void Gate::takeHit(engine::GameObject& bullet) {
  playCue(&SoundManager::gateHit);
  playHitEffect(bullet.position());
  playAnimation();
  flashLeft_ = kFlashSeconds;
  if (engine::SpriteRenderer* sheen = flash.get()) sheen->setEnabled(true);
  // From -2 with a multiplier of 1, the first hit gives -1 and stays red; the second gives 0,
  // which already counts as green.
  totalCount += multiplier;
  changeColors();
  updateText();
  if (engine::WorldText* label = totalCountText.get()) pulseScale(label->gameObject(), kNumberOut, kNumberBack);
  consumeUnlessPiercing(bullet);
}

void Gate::letPlayerThrough() {
  // Set before the partners are spent: spend() returns early on a taken gate, so this one cannot
  // end up spent as well.
  taken_ = true;
  spendPartnersOf(gameObject());
  ShootingMechanic* mechanic = ShootingMechanic::instance.get();
  // A red gate skips only the payout; it still shows its loss and shrinks away below.
  if (mechanic && isGreenGate) {
    switch (gateType) {
      case ::GateType::Damage:
        mechanic->shootDamage += totalCount;
        break;
      case ::GateType::Range:
        mechanic->shootRange += totalCount / kElevenths;
        break;
      case ::GateType::FireRate:
        mechanic->shootFireRate += totalCount / kElevenths;
        break;
    }
  }
  showTaken();
  turnOff();
}

// What the rig took, as the gate showed it: "+4 DAMAGE", or a red gate's "-2 FIRE RATE".
void Gate::showTaken() const {
  TakeFeedback* feedback = TakeFeedback::instance.get();
  if (!feedback) return;
  const StatLook look = statLook(gateType);
  feedback->show(formatGateCount(totalCount, isGreenGate) + " " + look.name, isGreenGate ? look.color : kLossText,
                 isGreenGate);
}

void Gate::visitRefs(engine::RefVisitor& visit) {
  visit(totalCountText);
  visit(powerUpTypeText);
  visit(image);
  visit(flash);
  visit(kindIcons);
}
