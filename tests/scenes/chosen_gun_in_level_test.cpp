// The gun chosen and upgraded in the menu is the gun of the level: its model
// is every gun the rig carries, and its damage/fire-rate level, not the level of the last
// box dropped, sets the row of the gun stat table every level starts from.

#include <gtest/gtest.h>

#include <string>

#include "hubs/player_pref_manager.h"
#include "menu/journey_fixture.h"
#include "platform/core/game_object.h"
#include "platform/render/draw_list.h"
#include "platform/render/embedded_font.h"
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
  // The carried guns of the shown gun set: the model each slot draws ("" for none drawn).
  std::vector<std::string> drawnGuns() {
    const engine::FontAtlas font(engine::embeddedFont());
    engine::DrawList drawn(font);
    drawn.gather(world(), 540, 960);
    const auto isDrawn = [&](const engine::GameObject* part) {
      for (const engine::MeshDraw& mesh : drawn.opaque())
        if (part && mesh.model == part->localToWorld()) return true;
      return false;
    };
    std::vector<std::string> guns;
    for (engine::GameObject* set : world().find("Player")->findChild("Character/Guns")->children())
      if (set->activeSelf())
        for (engine::GameObject* slot : set->children()) {
          const engine::GameObject* model = slot->child(0);
          guns.push_back(model && isDrawn(model->findChild("MainBody")) ? model->name() : "");
        }
    for (engine::GameObject* gun : world().find("GunHolder")->children())
      if (isDrawn(gun->child(0)->findChild("MainBody"))) guns.push_back("the holder's " + gun->child(0)->name());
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
  EXPECT_EQ(startingRow(), 9) << "the box's level is the row, for every gun";
  EXPECT_EQ(drawnGuns(), std::vector<std::string>{"Glock G22"});
  completeLevel();
  playLevel();
  EXPECT_EQ(startingRow(), 9) << "nothing changed in the menu: the same row";
  EXPECT_EQ(drawnGuns(), std::vector<std::string>{"Glock G22"});
}

TEST_F(ChosenGunInLevelTest, GunOneUpgradedToFiveStartsFromRowFiveWithItsFiveUpgradePartsShown) {
  PlayerPrefManager::setMyValue(0, 5);
  toMenu();
  drag(0, CellData::kDamageFireRateIndex);
  playLevel();
  EXPECT_EQ(startingRow(), 5);
  EXPECT_EQ(drawnGuns(), std::vector<std::string>{"Disert Egal 50 CAL"});
  const engine::GameObject* model = world().find("Player")->findChild("Character/Guns/GunSet1/Gun")->child(0);
  int shownParts = 0;
  for (int part = 1; part <= kUpgradeParts; ++part)
    shownParts += model->findChild("Upgrade " + std::to_string(part))->activeInHierarchy() ? 1 : 0;
  EXPECT_EQ(shownParts, 5);
}

}  // namespace
