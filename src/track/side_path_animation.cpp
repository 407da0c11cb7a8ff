/*
 * Starts one endless tween that drives the texture offset of a path's material; no update method
 * is needed.
 */
#include "track/side_path_animation.h"

#include "platform/render/mesh_renderer.h"
#include "platform/tween/tweens.h"

void SidePathAnimation::start() {
  engine::MeshRenderer* path = material.get();
  if (!path) return;
  path->material.mainTextureOffset = {0.0f, 0.0f};
  engine::Ref<engine::MeshRenderer> target = path;
  // Each loop lasts one second and continues from the last one's end: with value 1 the offset runs
  // 0 to 1, then 1 to 2, without jumping back.
  engine::Tweens::of(world())
      .value(
          *this, [target] { return target ? target->material.mainTextureOffset : engine::Vec2(0.0f); },
          [target](engine::Vec2 offset) {
            // The tween outlives this call, so the renderer is checked on each step.
            if (target) target->material.mainTextureOffset = offset;
          },
          engine::Vec2(0.0f, value), 1.0f)
      .setEase(engine::Ease::Linear)
      .setLoops(engine::kEndless, engine::LoopType::Incremental);
}

void SidePathAnimation::visitRefs(engine::RefVisitor& visit) { visit(material); }
