#include "track/zombie.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/tween/tweens.h"
#include "platform/ui/world_text.h"
#include "track/number_format.h"
#include "track/obstacle.h"
#include "track/track_cues.h"
#include "track/track_rules.h"

void Zombie::start() { UpdateText(); }

namespace {
constexpr float kFallDegrees = 85.0f;  // about its feet, away from the rig
}

void Zombie::UpdateText() {
  if (Total_Count <= 0.0f) fall();
  if (engine::WorldText* label = Text_Total_Count.get()) label->text = FormatF0(Total_Count);
}

void Zombie::fall() {
  if (fallen_) return;
  fallen_ = true;
  StopBlocking(gameObject());
  if (engine::WorldText* label = Text_Total_Count.get()) label->gameObject().setActive(false);
  engine::Tweens& tweens = engine::Tweens::of(world());
  tweens.rotate(gameObject(), {kFallDegrees, 0.0f, 0.0f}, kFallSeconds).setEase(engine::Ease::InQuad);
  engine::Ref<engine::GameObject> self = &gameObject();
  tweens.delayedCall(*this, kFallSeconds, [self] {
    if (self) self->setActive(false);
  });
}

void Zombie::onTriggerEnter(engine::Collider& other) {
  engine::GameObject& entered = other.gameObject();
  if (IsBullet(entered)) {
    if (!fallen_) AnswerHit(entered, 1.0f, gameObject().findChild("Figure"));
    Total_Count -= 1.0f;
    UpdateText();
    ConsumeBullet(entered);
  } else if (IsPlayer(entered)) {
    HopBack();
    StopBlocking(gameObject());
  }
}

void Zombie::visitRefs(engine::RefVisitor& visit) { visit(Text_Total_Count); }
