#include "track/cash_animation.h"

#include "platform/tween/tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_walk.h"

namespace {
constexpr float kWaitBeforeFlight = 0.5f;

// Where the icon flies to. A UI icon and counter stand where their layout draws
// them, not at their objects' positions: the icon moves by the distance between
// the two drawn centres, in reference pixels.
engine::Vec3 flightTarget(const engine::GameObject& icon, const engine::GameObject& target) {
  const bool onScreen = icon.getComponent<engine::RectTransform>() && target.getComponent<engine::RectTransform>();
  if (!onScreen) return target.position();
  const engine::Vec2 window = engine::Canvas::kReferenceResolution;
  const engine::Vec2 by = engine::drawnRect(target, window).center() - engine::drawnRect(icon, window).center();
  return icon.position() + engine::Vec3(by, 0.0f);
}
}  // namespace

void CashAnimation::start() {
  initialPosition = gameObject().position();
  initialScale = gameObject().localScale();
  playAnimation();
}

void CashAnimation::playAnimation() {
  engine::Ref<CashAnimation> self = this;
  engine::Tweens::of(world())
      .scale(gameObject(), 1.0f, durationForScale)
      .setEase(engine::Ease::OutQuad)
      .onComplete([self] {
        if (self) self->fly();
      });
}

void CashAnimation::fly() {
  if (!targetPosition) return;
  engine::Ref<CashAnimation> self = this;
  engine::Tweens::of(world())
      .move(gameObject(), flightTarget(gameObject(), *targetPosition), duration)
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
