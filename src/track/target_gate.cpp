#include "track/target_gate.h"

#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/tween_animation.h"
#include "platform/tween/tweens.h"
#include "platform/ui/world_text.h"
#include "track/number_format.h"
#include "track/track_cues.h"
#include "track/track_rules.h"

namespace {
constexpr float kRubbleSeconds = 0.4f;  // the broken wall shows this long
}

void TargetGate::start() {
  giveCash = true;
  UpdateText();
}

void TargetGate::UpdateText() {
  if (Total_Count <= 0.0f) {
    giveCash = true;
    Interacable();
  }
  if (engine::WorldText* label = Text_Total_Count.get()) label->text = FormatF0(Total_Count);
}

void TargetGate::Interacable() {
  if (auto* collider = gameObject().getComponent<engine::BoxCollider>()) collider->setEnabled(false);
  if (auto* animation = gameObject().getComponent<engine::TweenAnimation>()) animation->kill();
  if (engine::WorldText* label = Text_Total_Count.get()) label->gameObject().setActive(false);
  if (un_BreakAble) un_BreakAble->setActive(false);
  if (BreakAble) BreakAble->setActive(true);
  PlayCue(&SoundManger::Stone_sound);
  engine::Ref<TargetGate> self = this;
  engine::Tweens::of(world()).delayedCall(*this, kRubbleSeconds, [self] {
    if (self) self->clearRubble();
  });
}

void TargetGate::clearRubble() {
  if (BreakAble) BreakAble->setActive(false);
  if (!giveCash || !Cash) return;
  Cash->setActive(true);
  if (auto* body = Cash->getComponent<engine::Rigidbody>()) body->isKinematic = false;
}

void TargetGate::onTriggerEnter(engine::Collider& other) {
  engine::GameObject& entered = other.gameObject();
  if (IsBullet(entered)) {
    AnswerHit(entered, CurrentDamage(), un_BreakAble.get());
    Total_Count -= CurrentDamage();
    UpdateText();
    ConsumeUnlessPiercing(entered);
  } else if (IsPlayer(entered)) {
    giveCash = false;
    Interacable();
    HopBack();
  }
}

void TargetGate::visitRefs(engine::RefVisitor& visit) {
  visit(Text_Total_Count);
  visit(un_BreakAble);
  visit(BreakAble);
  visit(Cash);
}
