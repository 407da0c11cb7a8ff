#include "hubs/reference_manager.h"

#include "support/game_test.h"

namespace {

// Reads the registry in its start step, as every user of the registry does.
struct RegistryReader : engine::Behaviour<RegistryReader> {
  ReferenceManager* seen = nullptr;
  void start() override { seen = ReferenceManager::instance.get(); }
};

using ReferenceManagerTest = GameTest;

TEST_F(ReferenceManagerTest, EachSceneReachesItsOwnRegistryFromItsStartSteps) {
  ReferenceManager* registries[2] = {};
  RegistryReader* readers[2] = {};
  for (int scene : {0, 1}) {
    world.registerScene(scene, [&, scene](engine::World& w) {
      // Made before the registry, the reader still finds it: starts follow every creation step.
      readers[scene] = &w.create("reader").addComponent<RegistryReader>();
      registries[scene] = &w.create("registry").addComponent<ReferenceManager>();
    });
  }
  world.loadSceneNow(0);
  frame();
  EXPECT_EQ(readers[0]->seen, registries[0]);

  world.loadScene(1);
  frame();
  EXPECT_EQ(ReferenceManager::instance.get(), registries[1]);
  frame();
  EXPECT_EQ(readers[1]->seen, registries[1]);
}

TEST_F(ReferenceManagerTest, TheRegistryOfAnUnloadedSceneIsNoLongerReachable) {
  loadScene(2, [](engine::World& w) { w.create("registry").addComponent<ReferenceManager>(); });
  ASSERT_TRUE(ReferenceManager::instance);
  loadScene(1, [](engine::World&) {});
  EXPECT_FALSE(ReferenceManager::instance);
}

}  // namespace
