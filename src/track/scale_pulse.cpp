#include "track/scale_pulse.h"

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/tween/tweens.h"

void PulseScale(engine::GameObject& target, ScaleStep out, ScaleStep back) {
  engine::Ref<engine::GameObject> self = &target;
  engine::Tweens::of(target.world())
      .scale(target, out.scale, out.seconds)
      .setEase(out.ease)
      .onComplete([self, back] {
        if (!self) return;
        engine::Tweens::of(self->world()).scale(*self, back.scale, back.seconds).setEase(back.ease);
      });
}
