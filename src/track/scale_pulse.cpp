#include "track/scale_pulse.h"

#include "platform/core/game_object.h"
#include "platform/tween/tweens.h"

// The way back is a second tween that waits for the way out to end, rather
// than a completion callback: a pulse then costs no heap allocation, however
// many bullets hit per frame.
void pulseScale(engine::GameObject& target, ScaleStep out, ScaleStep back) {
  engine::Tweens& tweens = engine::Tweens::of(target.world());
  tweens.scale(target, out.scale, out.seconds).setEase(out.ease);
  tweens.scale(target, back.scale, back.seconds).setEase(back.ease).setDelay(out.seconds);
}
