// The CPU side of drawing one frame of a busy level: gathering 2,000 meshes
// (a fifth of them glass), 300 labels and 300 trailed bullets, then building
// the label and trail triangles. The GL calls themselves are not measured here.

#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>

#include "alloc_counter.h"
#include "platform/core/world.h"
#include "platform/render/draw_list.h"
#include "platform/render/effects_mesh.h"
#include "platform/render/embedded_font.h"
#include "platform/render/text_mesh.h"

namespace {

using namespace engine;

// Builds the scene once and never steps the world, so each iteration gathers the same unmoving
// objects and only the trail clock advances.
void BM_RenderGather(benchmark::State& state) {
  Log log;
  Random random(1);
  World world(log, random);
  world.registerScene(2, [](World& w) {
    for (int i = 0; i < 2000; ++i) {
      GameObject& o = w.create("Shape");
      o.setLocalPosition(Vec3(static_cast<float>(i % 7) - 3.0f, 0.5f, static_cast<float>(i) * 0.1f));
      // Alpha falls below 1 for i = 0, 5, 10 and so on, giving 400 translucent meshes spread
      // evenly among the 1,600 opaque ones.
      o.addComponent<MeshRenderer>().material.color.a = i % 5 == 0 ? 0.45f : 1.0f;
    }
    for (int i = 0; i < 300; ++i) {
      GameObject& o = w.create("Label");
      o.setLocalPosition(Vec3(0.0f, 2.0f, static_cast<float>(i) * 0.5f));
      // Texts run from "0" to "11063" (299 * 37), so label lengths vary from one to five digits.
      o.addComponent<WorldText>().text = std::to_string(i * 37);
      GameObject& bullet = w.create("Bullet");
      bullet.setLocalPosition(Vec3(0.0f, 1.2f, static_cast<float>(i) * 0.2f));
      bullet.addComponent<Trail>();
    }
  });
  world.loadSceneNow(2);
  const FontAtlas font(embeddedFont());
  DrawList list(font);
  EffectsMesh effects;
  TextMesh text(font);
  double time = 0.0;
  const auto frame = [&] {
    // Gathering comes first because the trails, view and labels used below are read from the list
    // it fills.
    list.gather(world, 540, 960);
    effects.clear();
    effects.addTrails(list.trails(), list.view(), time);
    // Without clearing, each frame would add its 300 labels to those of earlier frames.
    text.clear();
    for (const LabelDraw& label : list.labels()) text.add(label.text->text, {Vec2(0.0f), Vec2(0.0f)}, {}, label.model);
    time += 1.0 / 60.0;
    benchmark::DoNotOptimize(text.vertices().data());
  };
  // These frames run before the allocation count is read, so first-time buffer growth stays out of
  // the per-frame figure.
  for (int warm = 0; warm < 20; ++warm) frame();

  const std::uint64_t before = bench::allocations();
  for (auto _ : state) frame();
  bench::reportAllocsPerFrame(state, before);
  world.destroyAll();
}
BENCHMARK(BM_RenderGather)->Unit(benchmark::kMicrosecond);

}  // namespace
