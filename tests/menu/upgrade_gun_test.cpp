/*
 * Covers the component that keeps one gun's two levels and shows as many parts as its damage
 * level. Enabling reads both levels from keys made from the gun's index, the setters write through
 * to the store, and disabling writes the levels back. Tests that check saving call markSaved
 * first, so that any pending change left afterwards comes from the gun.
 */
#include "menu/upgrade_gun.h"

#include <vector>

#include "hubs/player_pref_manager.h"
#include "support/game_test.h"

namespace {

class UpgradeGunTest : public GameTest {
 protected:
  // A gun with `parts` upgrade parts, all shown at design time.
  UpgradeGun& makeGun(int gunIndex, int parts) {
    UpgradeGun* gun = nullptr;
    build([&] {
      engine::GameObject& object = world.create("Gun");
      gun = &object.addComponent<UpgradeGun>();
      // The index is set after addComponent, so enabling has to wait until the build callback
      // ends; otherwise gun 2 would not read its own keys.
      gun->gunIndex = gunIndex;
      for (int i = 0; i < parts; ++i) gun->gameObjects.emplace_back(world.create("part", &object));
    });
    return *gun;
  }
  std::vector<bool> shownParts(const UpgradeGun& gun) const {
    std::vector<bool> shown;
    for (const auto& part : gun.gameObjects) shown.push_back(part->activeSelf());
    return shown;
  }
};

TEST_F(UpgradeGunTest, EnablingReadsBothLevelsOfItsOwnKeysAndShowsThatManyParts) {
  store.setInt("Gun 2 DF", 3);
  store.setInt("Gun 2 R", 6);
  // A decoy: a gun reading the wrong index would report 5 instead of 3.
  store.setInt("Gun 1 DF", 5);
  UpgradeGun& gun = makeGun(2, 5);
  EXPECT_EQ(gun.gunDamageFireRate, 3);
  EXPECT_EQ(gun.gunRange, 6);
  // The damage level 3 decides the count; the range level 6 would have shown all five parts.
  EXPECT_EQ(shownParts(gun), (std::vector<bool>{true, true, true, false, false}));

  store.setInt("Gun 2 DF", 1);
  gun.gameObject().setActive(false);
  gun.gameObject().setActive(true);
  EXPECT_EQ(gun.gunDamageFireRate, 1) << "re-read on every enable";
  EXPECT_EQ(shownParts(gun), (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(UpgradeGunTest, UpgradeShowsExactlyTheFirstPartsAndToleratesAnyCount) {
  UpgradeGun& gun = makeGun(1, 3);
  struct Case {
    int count;
    std::vector<bool> shown;
  };
  const Case cases[] = {{0, {false, false, false}},
                        {2, {true, true, false}},
                        {3, {true, true, true}},
                        {99, {true, true, true}},
                        {-4, {false, false, false}}};
  // Rows run on the same gun, so parts must be switched both ways: 99 shows all three and -4 then
  // hides them again.
  for (const Case& c : cases) {
    gun.upgrade(c.count);
    EXPECT_EQ(shownParts(gun), c.shown) << "count " << c.count;
  }
}

TEST_F(UpgradeGunTest, UpgradeSkipsPartsThatAreGone) {
  UpgradeGun& gun = makeGun(1, 3);
  world.destroy(*gun.gameObjects[1]);
  frame();
  gun.upgrade(3);
  // With no stored level the parts were hidden on enabling, so upgrade(3) itself must have shown
  // both, passing over the empty slot between them.
  EXPECT_TRUE(gun.gameObjects[0]->activeSelf());
  EXPECT_TRUE(gun.gameObjects[2]->activeSelf());
}

// The cap looks at the level already stored, never at the value written.
TEST_F(UpgradeGunTest, WritesAreCappedByTheStoredLevelAndSavedAtOnce) {
  struct Case {
    int stored, write, after;
  };
  const Case cases[] = {{0, 5, 5}, {8, 9, 9}, {9, 1, 9}, {8, 100, 100}, {-3, 2, 2}, {7, 0, 0}};
  UpgradeGun& gun = makeGun(3, 0);
  gun.maxValue = 8;
  // With a cap of 8, a stored 8 still accepts 9 or even 100, but a stored 9 refuses even a lower
  // 1.
  for (const Case& c : cases) {
    for (const bool range : {false, true}) {
      const char* key = range ? "Gun 3 R" : "Gun 3 DF";
      store.setInt(key, c.stored);
      store.markSaved();
      range ? gun.setGunRange(c.write) : gun.setGunDamageFireRate(c.write);
      EXPECT_EQ(store.getInt(key, -1), c.after) << key << " stored " << c.stored << ", write " << c.write;
      EXPECT_TRUE(store.pendingChanges().empty()) << key << " saved at once";
    }
  }
}

TEST_F(UpgradeGunTest, DisablingLogsAndWritesBackTheStoredLevelsWithinTheCap) {
  store.setInt("Gun 1 DF", 4);
  store.setInt("Gun 1 R", 12);
  UpgradeGun& gun = makeGun(1, 0);
  gun.maxValue = 8;
  store.markSaved();
  gun.gameObject().setActive(false);
  EXPECT_EQ(log.countText("Save GunValue"), 1);
  EXPECT_EQ(store.getInt("Gun 1 DF", -1), 4);
  // 12 is over the cap of 8, so the write-back is refused and the key keeps its value.
  EXPECT_EQ(store.getInt("Gun 1 R", -1), 12) << "above the cap: left alone";
  EXPECT_TRUE(store.pendingChanges().empty());
}

// A kill right after the press must not bring the last gun back.
TEST_F(UpgradeGunTest, SetCurrentGunSelectsTheGunAndSavesIt) {
  UpgradeGun& gun = makeGun(1, 0);
  store.markSaved();
  gun.setCurrentGun(2);
  EXPECT_EQ(PlayerPrefManager::getCurrentGun(), 2);
  EXPECT_TRUE(store.pendingChanges().empty());
}

}  // namespace
