/*
 * Builds the gun holder in a test world and checks the structure that other components look up by
 * position and name. The first test walks the freshly built holder gun by gun against a table of
 * expected models and parts. The second stores an upgrade level, then instantiates the holder and
 * checks that the copy drives its own parts, not those of the object it was copied from.
 */
#include "scenes/prefabs/gun_holder.h"

#include <optional>
#include <string>
#include <vector>

#include "hubs/gun_ladder.h"
#include "menu/set_current_gun.h"
#include "rig/material_changer.h"
#include "support/game_test.h"

namespace {

using GunHolderTest = GameTest;

// What SetCurrentGun, MaterialChanger and the merge grid rely on.
TEST_F(GunHolderTest, GunsInGunOrderEachWithItsNamedModelPartsAndUpgradeParts) {
  struct Case {
    const char* model;
    std::vector<const char*> parts;
  };
  // Row order matters: row k is compared with child k of the holder, whose gunIndex must be k + 1,
  // so "Glock G22" in row 1 is gun 2.
  const Case cases[kGunCount] = {
      {"Disert Egal 50 CAL", {"MainBody", "RELODER", "PART", "PART2", "PART3", "PART4", "MAG"}},
      {"Glock G22", {"MainBody", "PART", "PART2", "PART3", "PART4", "RELODER", "MAG"}},
      {"S & W 357", {"MainBody", "Chamber", "PART", "PART2", "PART3", "PART4", "PART5"}},
      {"S & W 500", {"MainBody", "Chamber", "PART", "PART2", "PART3", "PART4", "PART5"}},
  };
  // Optional because the holder is created inside the build callback but read after it.
  std::optional<GunHolder> holder;
  build([&] { holder.emplace(buildGunHolder(world, nullptr)); });
  ASSERT_NE(holder->root.getComponent<SetCurrentGun>(), nullptr);
  ASSERT_NE(holder->root.getComponent<MaterialChanger>(), nullptr);
  ASSERT_EQ(holder->root.childCount(), static_cast<std::size_t>(kGunCount));
  ASSERT_EQ(holder->guns.size(), static_cast<std::size_t>(kGunCount));
  for (int k = 0; k < kGunCount; ++k) {
    engine::GameObject& gunObject = *holder->root.child(k);
    UpgradeGun* gun = gunObject.getComponent<UpgradeGun>();
    // The child order and the guns list must agree, since callers may reach a gun through either.
    ASSERT_EQ(gun, holder->guns[k]);
    EXPECT_EQ(gun->gunIndex, k + 1);
    EXPECT_EQ(gun->maxValue, GunLadder::boxesOf(k + 1).top) << "the highest level the gun's cells take";
    engine::GameObject& model = *gunObject.child(0);
    EXPECT_EQ(model.name(), cases[k].model);
    for (const char* part : cases[k].parts) {
      engine::GameObject* found = model.findChild(part);
      ASSERT_NE(found, nullptr) << cases[k].model << " " << part;
      EXPECT_NE(found->getComponent<engine::MeshRenderer>(), nullptr) << cases[k].model << " " << part;
    }
    ASSERT_EQ(gun->gameObjects.size(), static_cast<std::size_t>(kUpgradeParts));
    for (int i = 0; i < kUpgradeParts; ++i)
      EXPECT_EQ(gun->gameObjects[i]->parent(), &model) << "upgrade part " << i << " of gun " << k + 1;
  }
}

TEST_F(GunHolderTest, ACopyShowsItsOwnUpgradePartsForTheStoredLevel) {
  // Gun 2 is child 1. A stored level of 3 must leave parts 0, 1 and 2 on and the rest off.
  store.setInt("Gun 2 DF", 3);
  engine::GameObject* prefab = nullptr;
  build([&] {
    prefab = &buildGunHolder(world, nullptr).root;
    // The prefab stays inactive, so only the copy is switched on.
    prefab->setActive(false);
  });
  engine::GameObject& copy = world.instantiate(*prefab);
  copy.setActive(true);
  UpgradeGun& gun = *copy.child(1)->getComponent<UpgradeGun>();
  for (int i = 0; i < kUpgradeParts; ++i) {
    // Names count from 1 and the array from 0. Comparing pointers proves that the copied
    // references lead into the copy's own model.
    EXPECT_TRUE(copy.child(1)->child(0)->findChild("Upgrade " + std::to_string(i + 1)) == gun.gameObjects[i].get());
    EXPECT_EQ(gun.gameObjects[i]->activeSelf(), i < 3) << "part " << i;
  }
  const UpgradeGun& original = *prefab->child(1)->getComponent<UpgradeGun>();
  EXPECT_FALSE(original.gameObjects[0]->activeSelf()) << "the original's parts are untouched";
}

}  // namespace
