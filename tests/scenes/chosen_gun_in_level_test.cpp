// The gun chosen and upgraded in the menu is the gun of the level: its model
// rides on the rig, and its damage/fire-rate level, not the level of the last
// box dropped, sets the row of the gun stat table every level starts from.

#include <gtest/gtest.h>

#include <string>

#include "hubs/player_pref_manager.h"
#include "menu/journey_fixture.h"
#include "platform/core/game_object.h"
#include "platform/render/draw_list.h"
#include "rig/shooting_mechanic.h"
#include "scenes/prefabs/gun_holder.h"

namespace {

class ChosenGunInLevelTest : public JourneyTest {
 protected:
  void playLevel() {
    ASSERT_TRUE(click("PlayButton"));
    advance(1.0f);  // the statistics are taken 0.5 s into the level
  }
  // The row of the gun stat table the level's statistics came from, or -1.
  int startingRow() const {
    const ShootingMechanic& guns = *ShootingMechanic::instance;
    const auto& rows = content.gunStats.rows;
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i].damage == guns.shootDamage && rows[i].fireRate == guns.shootFireRate) return static_cast<int>(i);
    return -1;
  }
  // The guns whose model body is among the meshes the frame draws.
  std::vector<int> drawnGuns() {
    engine::DrawList drawn;
    drawn.gather(world(), 540, 960);
    engine::GameObject* holder = world().find("GunHolder");
    std::vector<int> guns;
    for (int g = 1; g <= kGunCount; ++g) {
      const engine::Mat4 body =
          holder->child(static_cast<std::size_t>(g) - 1)->child(0)->findChild("MainBody")->localToWorld();
      for (const engine::MeshDraw& mesh : drawn.opaque())
        if (mesh.model == body) {
          guns.push_back(g);
          break;
        }
    }
    return guns;
  }
};

TEST_F(ChosenGunInLevelTest, TwoLevelsAfterAnUpgradeWithGunTwoStartFromTheSameRowAndCarryGunTwo) {
  PlayerPrefManager::setLastNewGun(2);
  PlayerPrefManager::setMyValue(0, 9);
  toMenu();
  chooseGun(2);
  drag(0, CellData::kDamageFireRateIndex);
  ASSERT_EQ(PlayerPrefManager::getGunDamageFireRate(2), 2) << "a level-9 box is gun 2's damage/fire-rate level 2";

  playLevel();
  EXPECT_EQ(startingRow(), 2);
  EXPECT_EQ(drawnGuns(), std::vector<int>{2});
  completeLevel();
  playLevel();
  EXPECT_EQ(startingRow(), 2) << "nothing changed in the menu: the same row";
  EXPECT_EQ(drawnGuns(), std::vector<int>{2});
}

TEST_F(ChosenGunInLevelTest, GunOneUpgradedToFiveStartsFromRowFiveWithItsFiveUpgradePartsShown) {
  PlayerPrefManager::setMyValue(0, 5);
  toMenu();
  drag(0, CellData::kDamageFireRateIndex);
  playLevel();
  EXPECT_EQ(startingRow(), 5);
  EXPECT_EQ(drawnGuns(), std::vector<int>{1});
  const engine::GameObject* model = world().find("GunHolder")->child(0)->child(0);
  int shownParts = 0;
  for (int part = 1; part <= kUpgradeParts; ++part)
    shownParts += model->findChild("Upgrade " + std::to_string(part))->activeInHierarchy() ? 1 : 0;
  EXPECT_EQ(shownParts, 5);
}

}  // namespace
