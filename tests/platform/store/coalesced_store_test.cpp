/*
 * Checks that the saves asked for during a world step reach the underlying store as one write when
 * the step ends. Saver components change values and save through the CoalescedStore, and the tests
 * then read the MemoryStore behind it for the number of writes and for changes left pending.
 */
#include "platform/store/coalesced_store.h"

#include <gtest/gtest.h>

#include "platform/store/memory_store.h"

namespace engine {
namespace {

// Sets a value and saves, `times` times in each update, and once more as it is destroyed.
struct Saver : Behaviour<Saver> {
  Store* store = nullptr;
  int times = 0;
  void update() override {
    for (int i = 0; i < times; ++i) {
      store->setInt("Cash", store->getInt("Cash", 0) + 1);
      store->save();
    }
  }
  void onDestroy() override {
    store->setInt("Gone", 1);
    store->save();
  }
};

struct CoalescedStoreTest : ::testing::Test {
  CoalescedStoreTest() {
    // The store is built from the disk alone, so registering it as a system is what ties it to the
    // world's frames.
    world.addSystem(saves);
    // With zero saves per update, this object writes only when it is destroyed.
    world.registerScene(0, [this](World&) { saver("a", 0); });
    world.registerScene(1, [](World&) {});
  }
  Saver& saver(const char* name, int times) {
    Saver& made = world.create(name).addComponent<Saver>();
    made.store = &saves;
    made.times = times;
    return made;
  }

  Log log;
  Random random{1};
  World world{log, random};
  MemoryStore disk;  // its save() stands for one write to the file
  CoalescedStore saves{disk};
};

TEST_F(CoalescedStoreTest, EverySaveOfAFrameIsOneWriteAtItsEndWithEveryChange) {
  world.loadSceneNow(0);
  world.batch([&] { saver("b", 500); });
  world.step(1.0f / 60.0f);
  EXPECT_EQ(disk.saveCount(), 1);
  EXPECT_EQ(saves.writes(), 1);
  EXPECT_TRUE(disk.pendingChanges().empty()) << "the frame's write holds every change";
  // Each update adds 1 to what it reads, so 500 is reached only if reads see values not yet
  // written.
  EXPECT_EQ(disk.getInt("Cash", 0), 500);
}

TEST_F(CoalescedStoreTest, AFrameThatAsksNothingWritesNothingAndOutsideAFrameASaveWritesAtOnce) {
  world.loadSceneNow(0);
  world.advance(0.5f);
  EXPECT_EQ(disk.saveCount(), 0);
  saves.setInt("Level", 2);
  EXPECT_TRUE(saves.save());
  EXPECT_EQ(disk.saveCount(), 1);
  EXPECT_TRUE(disk.pendingChanges().empty());
}

TEST_F(CoalescedStoreTest, WhatTheLeavingSceneSavesIsWrittenAtTheEndOfTheFrameThatChangesScene) {
  world.loadSceneNow(0);
  world.step(1.0f / 60.0f);
  // The change happens in the next step, which destroys the Saver of scene 0.
  world.loadScene(1);
  world.step(1.0f / 60.0f);
  EXPECT_EQ(disk.saveCount(), 1);
  EXPECT_TRUE(disk.pendingChanges().empty());
  EXPECT_EQ(disk.getInt("Gone", 0), 1);
}

}  // namespace
}  // namespace engine
