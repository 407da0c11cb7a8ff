#include "track/cash_animation.h"

#include "platform/tween/tweens.h"

namespace {
constexpr float kWaitBeforeFlight = 0.5f;
}

void CashAnimation::start() {
  initialPosition = gameObject().position();
  initialScale = gameObject().localScale();
  PlayAnimation();
}

void CashAnimation::PlayAnimation() {
  engine::Ref<CashAnimation> self = this;
  engine::Tweens::of(world())
      .scale(gameObject(), 1.0f, durationforScale)
      .setEase(engine::Ease::OutQuad)
      .onComplete([self] {
        if (self) self->fly();
      });
}

void CashAnimation::fly() {
  if (!targetPosition) return;
  engine::Ref<CashAnimation> self = this;
  engine::Tweens::of(world())
      .move(gameObject(), targetPosition->position(), duration)
      .setDelay(kWaitBeforeFlight)
      .onComplete([self] {
        if (self) self->snapBack();
      });
}

void CashAnimation::snapBack() {
  gameObject().setPosition(initialPosition);
  gameObject().setLocalScale(initialScale);
}

void CashAnimation::visitRefs(engine::RefVisitor& visit) { visit(targetPosition); }
