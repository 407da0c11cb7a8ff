/*
 * Copies an image's fill amount into the x scale and x position of a world object each frame,
 * leaving the other axes as they are.
 */
#include "track/fill_gauge.h"

#include <algorithm>

void FillGauge::update() {
  const engine::Image* charge = source.get();
  engine::GameObject* shown = bar.get();
  if (!charge || !shown) return;
  const float length = width * charge->fillAmount();
  engine::Vec3 scale = shown->localScale();
  // The tiny floor keeps an empty bar from getting a scale of zero.
  scale.x = std::max(length, 1e-4f);
  shown->setLocalScale(scale);
  engine::Vec3 at = shown->localPosition();
  // Moving the centre by half the missing length holds the left end still: width 2 at fill 0.25
  // gives length 0.5 and x -0.75, so the bar spans -1 to -0.5.
  at.x = 0.5f * (length - width);
  shown->setLocalPosition(at);
}

void FillGauge::visitRefs(engine::RefVisitor& visit) {
  visit(source);
  visit(bar);
}
