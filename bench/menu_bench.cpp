// The main menu while a finger drags a box across the merge grid: the steady
// frame of the menu (ray casts, the box following the pointer, the gun holder,
// the idle shop) must cost little and allocate nothing.

#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "menu/gift_box_table.h"
#include "menu/grid_manager.h"
#include "platform/core/world.h"
#include "platform/input/scripted_input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/store/memory_store.h"
#include "platform/tween/tweens.h"
#include "scenes/main_menu_scene.h"

namespace {

using namespace engine;

void BM_MainMenuDragFrame(benchmark::State& state) {
  Log log;
  Random random(1);
  MemoryStore store;
  Tweens tweens;
  ScriptedInput input;
  World world(log, random);
  Physics physics(world);
  world.addSystem(physics);
  world.provide<Store>(store);
  world.addSystem(input);
  world.provide<Input>(input);
  world.addSystem(tweens);
  world.provide<Tweens>(tweens);
  store.setInt("My Value 0", 3);
  GiftBoxTable table;
  table.rows = {{"Gift Box 1", 5}, {"Gift Box 2", 12}};
  world.registerScene(1, [&table](World& w) { buildMainMenuScene(w, table); });
  world.loadSceneNow(1);
  world.advance(0.1f);

  const Camera& camera = *Camera::main(world);
  const Vec3 from = camera.worldToScreenPoint(world.find("Cell 0")->position());
  input.setPointer({from.x, from.y});
  input.setMouseButton(true);
  world.step(1.0f / 60);  // the box is picked up
  if (!GridManager::instance->selectedObject) state.SkipWithError("no box under the finger");
  float offset = 0.0f;
  const std::uint64_t before = bench::allocations();
  for (auto _ : state) {
    offset = offset > 200.0f ? 0.0f : offset + 3.0f;
    input.setPointer({from.x + offset, from.y - offset});
    world.step(1.0f / 60);
  }
  bench::reportAllocsPerFrame(state, before);
  world.removeSystem(input);
  world.removeSystem(tweens);
  world.destroyAll();
}
BENCHMARK(BM_MainMenuDragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
