#include <gtest/gtest.h>

#include <string>

#include "hubs/player_pref_manager.h"
#include "hubs/reference_manager.h"
#include "platform/render/draw_list.h"
#include "platform/render/embedded_font.h"
#include "rig/gun_table.h"
#include "rig/spline_move.h"
#include "scenes/prefabs/level_layout.h"
#include "scenes/prefabs/physics_gameplay_fixture.h"

namespace {

// A short straight layout whose finish point stands at z 30 with one more track
// object right at it, met in the physics step the finish is met in. Whatever
// the order the step reports them in, the level completes once, and nothing met
// with the finish acts after the completion.
class FinishStepTest : public PhysicsGameplayTest {
 protected:
  // `other` is a layout object's JSON; `otherFirst` lists it before the finish point.
  void playTo(const std::string& other, bool otherFirst) {
    const std::string finish = R"({"kind": "FinishPoint", "position": [0, 0, 30]})";
    const std::string objects = otherFirst ? other + ", " + finish : finish + ", " + other;
    const std::string layout = R"({"SpawnPosition": [0, 0, 2], "LastPoint": [0, 0, 60],
        "Current_Level_CashReward": 100, "Current_Level_DiamondReward": 2, "Current_Level_GiftReward": 0,
        "objects": [)" + objects +
                               "]}";
    content.levels = {readLevelLayout(engine::ContentNode::parse(layout, "finish.json"))};
    content.onlyLayout = 0;
    playLevel(1);
    ASSERT_TRUE(press("StartButton"));
    for (int f = 0; f < 60 * 10 && PlayerPrefManager::getLevel() == 1; ++f) frame();
    ASSERT_EQ(PlayerPrefManager::getLevel(), 2) << "the level is complete";
  }

  const engine::GameObject& rig() const { return ReferenceManager::instance->splineMove->gameObject(); }
};

class FinishStepOrder : public FinishStepTest, public ::testing::WithParamInterface<bool> {};

// The table's trigger face lines up with the finish's: both are met in one step.
TEST_P(FinishStepOrder, AGunTableMetWithTheFinishNeitherWalksTheCharacterNorTurnsItsCameraOn) {
  playTo(R"({"kind": "GunTable", "position": [0, 0, 29.75], "time": 2})", GetParam());
  engine::FontAtlas font{engine::embeddedFont()};
  engine::DrawList list{font};
  const engine::GameObject& tableCamera = *GunTable::instance->tableCamera;
  for (int f = 0; f < 60 * 4; ++f) {
    frame();
    list.gather(world, 540, 960);
    ASSERT_FALSE(tableCamera.activeInHierarchy()) << "frame " << f;
    ASSERT_NE(list.view().eye, tableCamera.position()) << "frame " << f;
    const engine::Vec3 character = rig().child(0)->position(), root = rig().position();
    ASSERT_FLOAT_EQ(character.x, root.x) << "the character stays on the rig, frame " << f;
    ASSERT_FLOAT_EQ(character.z, root.z) << "frame " << f;
  }
  EXPECT_FALSE(GunTable::instance->isReachedOnTable);
  EXPECT_TRUE(shown("LvlCompleteMenu")) << "the reward panel is up";
  EXPECT_EQ(PlayerPrefManager::getLevel(), 2);
}

// A final trigger at its target, just behind the finish point, would unlock the
// next gun and put the new-gun panel in place of the level-complete panel.
TEST_P(FinishStepOrder, AFinalTriggerMetWithTheFinishUnlocksNothingWhenTheFinishCameFirst) {
  PlayerPrefManager::setLastNewGun(1);
  PlayerPrefManager::setCurrentGun(1);
  PlayerPrefManager::setGunDamageFireRate(1, 8);  // gun 1 at the top of its boxes: the target
  playTo(R"({"kind": "FinalTrigger", "position": [0, 0, 30]})", GetParam());
  advance(0.5f);
  EXPECT_EQ(PlayerPrefManager::getLevel(), 2) << "completed once";
  const bool triggerFirst = PlayerPrefManager::getLastNewGun() == 2;
  EXPECT_EQ(shown("NewGunPanel"), triggerFirst);
  EXPECT_EQ(shown("LvlCompleteMenu"), !triggerFirst);
  if (!GetParam()) {
    EXPECT_FALSE(triggerFirst) << "the finish, listed first, was met first";
  }
}

INSTANTIATE_TEST_SUITE_P(Listed, FinishStepOrder, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "OtherFirst" : "FinishFirst"; });

}  // namespace
