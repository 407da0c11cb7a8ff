// The cost of the level flow outside play: reading and checking every data
// file at start-up, and loading the gameplay scene (twelve layout templates
// built, one placed, the screens shown) up to its first frame.

#include <benchmark/benchmark.h>

#include "hubs/player_pref_manager.h"
#include "platform/core/world.h"
#include "platform/store/memory_store.h"
#include "platform/tween/tweens.h"
#include "scenes/game_content.h"
#include "scenes/scene_table.h"

namespace {

void BM_LoadContent(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(loadGameContent(TRACKFIRE_DATA_DIR));
}
BENCHMARK(BM_LoadContent);

void BM_GameplaySceneLoad(benchmark::State& state) {
  engine::Log log;
  engine::Random random(1);
  engine::MemoryStore store;
  engine::Tweens tweens;
  engine::World world(log, random);
  world.provide<engine::Store>(store);
  world.addSystem(tweens);
  world.provide(tweens);
  const GameContent content = loadGameContent(TRACKFIRE_DATA_DIR);
  registerScenes(world, content);
  PlayerPrefManager::setLevel(11);  // a drawn layout
  for (auto _ : state) {
    world.loadSceneNow(kGameplayScene);
    world.step(1.0f / 60.0f);
  }
  world.destroyAll();
}
BENCHMARK(BM_GameplaySceneLoad);

}  // namespace
