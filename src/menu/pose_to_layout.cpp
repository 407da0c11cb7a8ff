/*
 * Copies one way each frame, so a position set directly on the RectTransform is overwritten; z is
 * dropped.
 */
#include "menu/pose_to_layout.h"

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

void PoseToLayout::update() {
  if (auto* layout = gameObject().getComponent<engine::RectTransform>()) {
    const engine::Vec3 local = gameObject().localPosition();
    layout->position = engine::Vec2(local.x, local.y);
  }
}
