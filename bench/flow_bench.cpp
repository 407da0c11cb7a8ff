// The progress store and the mission events as the game uses them: a facade read
// (labels read the store every time), a raise to a scene's subscribers, and a
// durable save of the handful of keys a level completion writes.

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "alloc_counter.h"
#include "hubs/global_event_system.h"
#include "hubs/player_pref_manager.h"
#include "platform/core/world.h"
#include "platform/store/memory_store.h"
#include "platform/store/sqlite_store.h"

namespace {

using namespace engine;

struct Counter : Behaviour<Counter> {
  int calls = 0;
  void Heard() { ++calls; }
};

void BM_PreferenceRead(benchmark::State& state) {
  Log log;
  Random random(1);
  MemoryStore store;
  World world(log, random);
  world.provide<Store>(store);
  PlayerPrefManager::setCash(250);
  const std::uint64_t before = bench::allocations();
  for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefManager::getCash());
  bench::reportAllocsPerFrame(state, before);
}
BENCHMARK(BM_PreferenceRead);

void BM_MissionEventRaise(benchmark::State& state) {
  Log log;
  Random random(1);
  World world(log, random);
  GlobalEventSystem* hub = nullptr;
  world.batch([&] {
    hub = &world.create("hub").addComponent<GlobalEventSystem>();
    for (int i = 0; i < 8; ++i) {
      Counter& c = world.create("subscriber").addComponent<Counter>();
      hub->onMissionComplete.subscribe<&Counter::Heard>(c);
    }
  });
  const std::uint64_t before = bench::allocations();
  for (auto _ : state) hub->missionComplete();
  bench::reportAllocsPerFrame(state, before);
}
BENCHMARK(BM_MissionEventRaise);

void BM_StoreSave(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / ("trackfire-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  {
    Log log;
    auto store = SqliteStore::open(dir / "progress.db", log);
    int value = 0;
    for (auto _ : state) {
      ++value;
      for (const char* key : {"Level", "Cash", "Diamond", "Gift", "LastNewGun"}) store->setInt(key, value);
      store->save();
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreSave)->Unit(benchmark::kMicrosecond);

}  // namespace
