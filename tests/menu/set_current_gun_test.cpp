/*
 * Checks how the stored gun choice becomes a visible model and a stored power level. Tests write
 * keys straight into the store, build a holder, run frames, then read back the model flags and
 * GunLevel. The store is filled before the frame because the choice is applied on the holder's
 * first frame. Bad choices must leave models and level as they were and log one error.
 */
#include "menu/set_current_gun.h"

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "hubs/player_pref_manager.h"
#include "scenes/prefabs/gun_holder.h"
#include "support/game_test.h"

namespace {

class SetCurrentGunTest : public GameTest {
 protected:
  // The real holder with every model shown, as a careless design might leave it.
  GunHolder& makeHolder() {
    build([&] {
      holder_.emplace(buildGunHolder(world, nullptr));
      for (UpgradeGun* gun : holder_->guns) gun->gameObject().child(0)->setActive(true);
    });
    return *holder_;
  }
  std::vector<bool> shownModels() const {
    std::vector<bool> shown;
    for (const UpgradeGun* gun : holder_->guns) shown.push_back(gun->gameObject().child(0)->activeSelf());
    return shown;
  }

 private:
  // Refilled by makeHolder. Its gun pointers lead into the world, so after destroyAll a new holder
  // must be built before shownModels is called.
  std::optional<GunHolder> holder_;
};

TEST_F(SetCurrentGunTest, OnTheFirstFrameShowsOnlyTheChosenModelAndStoresItsLevel) {
  struct Case {
    int gun, storedDF, level;
    std::vector<bool> shown;
  };
  // The row the gun shoots with: its box's level, or the top of the gun before it.
  const Case cases[] = {{2, 4, 11, {false, true, false, false}},
                        {1, 0, 0, {true, false, false, false}},
                        {1, 6, 6, {true, false, false, false}},
                        {3, 0, 15, {false, false, true, false}},
                        {4, 7, 33, {false, false, false, true}}};
  // Gun 2 with a stored 4 expects level 11, while gun 3 with a stored 0 expects 15, the top of gun
  // 2. GunLevel starts at 30, which no row expects, so a level that was never written fails the
  // test.
  for (const Case& c : cases) {
    store.setInt("CurrentGun", c.gun);
    store.setInt("Gun " + std::to_string(c.gun) + " DF", c.storedDF);
    store.setInt("GunLevel", 30);
    makeHolder();
    EXPECT_EQ(shownModels(), (std::vector<bool>(kGunCount, true))) << "waits for its first frame";
    frame();
    EXPECT_EQ(shownModels(), c.shown) << "gun " << c.gun;
    EXPECT_EQ(PlayerPrefManager::getPowerUpLevel(), c.level) << "gun " << c.gun;
    world.destroyAll();
  }
}

// Here the gun's DF key is missing, where the table above stores a 0; both must give 15.
TEST_F(SetCurrentGunTest, AGunNeverStoredStartsAtTheTopOfTheGunBeforeIt) {
  store.setInt("CurrentGun", 3);
  store.setInt("GunLevel", 12);
  makeHolder();
  frame();
  EXPECT_EQ(PlayerPrefManager::getPowerUpLevel(), 15);
  EXPECT_TRUE(store.hasKey("GunLevel"));
}

TEST_F(SetCurrentGunTest, AStoredGunOutsideTheHolderChangesNothingAndLogsOneError) {
  // The values sit just outside the valid range on both sides and at the limits of int, where
  // subtracting 1 from INT_MIN before a range check would overflow.
  for (const int gun : {0, -1, kGunCount + 1, INT_MAX, INT_MIN}) {
    store.setInt("CurrentGun", gun);
    store.setInt("GunLevel", 9);
    log.clear();
    makeHolder();
    // Half a second spans many frames, so a count of one error also shows that the message is not
    // repeated per frame.
    advance(0.5f);
    EXPECT_EQ(shownModels(), (std::vector<bool>(kGunCount, true))) << "gun " << gun;
    EXPECT_EQ(PlayerPrefManager::getPowerUpLevel(), 9) << "gun " << gun;
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1) << "gun " << gun;
    world.destroyAll();
  }
}

// A holder whose chosen child lacks its model or its UpgradeGun is a design fault:
// the state is kept rather than half changed.
TEST_F(SetCurrentGunTest, AChosenChildWithoutModelOrUpgradeGunChangesNothing) {
  // First pass: gun 2 has an UpgradeGun but no model. Second pass: it has a model but no
  // UpgradeGun.
  for (const bool withModel : {false, true}) {
    // Gun 1's model, which a completed switch to gun 2 would hide; finding it still active shows
    // that nothing was half done.
    engine::GameObject* first = nullptr;
    build([&] {
      engine::GameObject& holder = world.create("holder");
      holder.addComponent<SetCurrentGun>();
      engine::GameObject& gun1 = world.create("Gun 1", &holder);
      gun1.addComponent<UpgradeGun>();
      first = &world.create("model", &gun1);
      engine::GameObject& gun2 = world.create("Gun 2", &holder);
      if (withModel)
        world.create("model", &gun2);
      else
        gun2.addComponent<UpgradeGun>();
    });
    store.setInt("CurrentGun", 2);
    store.setInt("GunLevel", 5);
    log.clear();
    frame();
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(PlayerPrefManager::getPowerUpLevel(), 5);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    world.destroyAll();
  }
}

}  // namespace
