#pragma once
// The hit pulses of the track's gates, targets and labels: a uniform scale out
// to one size, then on to another, each leg with its own time and ease. The
// sizes are absolute; a new pulse never stops one still running, and the way
// back starts from wherever the object stands when the way out has ended.

#include "platform/tween/ease.h"

namespace engine {
class GameObject;
}

struct ScaleStep {
  float scale;    // the uniform local scale reached
  float seconds;  // how long the leg takes
  engine::Ease ease = engine::Ease::OutBounce;
};

void pulseScale(engine::GameObject& target, ScaleStep out, ScaleStep back);
