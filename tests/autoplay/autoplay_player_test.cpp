#include "autoplay/autoplay_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/engine.h"
#include "app/frame_systems.h"
#include "hubs/gun_ladder.h"
#include "hubs/level.h"
#include "hubs/player_pref_manager.h"
#include "hubs/reference_manager.h"
#include "platform/core/game_object.h"
#include "rig/shooting_mechanic.h"
#include "scenes/game_content.h"
#include "scenes/scene_table.h"
#include "support/bundled_content.h"
#include "support/gate_pairs.h"
#include "support/temp_dir.h"

namespace {

// The program in-process: an Engine on a fresh data folder with the bundled
// content and the autoplay player, run frame by frame like the headless driver.
class AutoplayRun {
 public:
  struct Setup {
    int levels = 1;
    int storedLevel = 1;
    std::optional<int> storedDiamonds = std::nullopt;
    std::uint64_t seed = 1;
    engine::AdsMode ads = engine::AdsMode::Fill;
    std::optional<int> layout = std::nullopt;  // every level plays this layout
    int gunLevel = 0;                          // the gun stat table row, on the gun that takes it
  };
  using Watch = std::function<bool(engine::World&)>;  // after every frame; false stops the run

  explicit AutoplayRun(const Setup& setup) : content_(loadGameContent(TRACKFIRE_SOURCE_DIR "/data")) {
    engine::Options options;
    options.headless = true;
    options.dataDir = data_.path();
    options.seed = setup.seed;
    options.levels = setup.levels;
    options.ads = setup.ads;
    engine_.emplace(options);
    systems_.emplace(*engine_, engine::FrontEnd{});
    content_.onlyLayout = setup.layout;
    registerScenes(engine_->world, content_);
    PlayerPrefManager::setLevel(setup.storedLevel);
    GunLadder::storeRow(setup.gunLevel);
    if (setup.storedDiamonds) PlayerPrefManager::setDiamond(*setup.storedDiamonds);
    player_ =
        &addAutoplayPlayer(engine_->world, setup.levels, [this](const std::string& line) { lines.push_back(line); });
  }
  ~AutoplayRun() {
    systems_.reset();
    engine_.reset();
    ReferenceManager::gameIndex = 1;  // run-wide values a level sets
    Level::AddGunOnBullet = 0;
  }

  // Runs until the player quits (true), the watch says stop or the frame budget is spent (false).
  bool play(const Watch& watch = {}) {
    engine::World& world = engine_->world;
    world.loadSceneNow(kSplashScene);
    const auto frames = static_cast<std::int64_t>(AutoplayPlayer::secondsAtMost(player_->levels) * 60.0);
    for (std::int64_t f = 0; f < frames; ++f) {
      world.step(1.0f / 60.0f);
      if (engine_->quitRequested()) return true;
      if (watch && !watch(world)) return false;
    }
    return false;
  }

  const AutoplayPlayer& player() const { return *player_; }
  engine::World& world() { return engine_->world; }
  std::vector<std::string> lines;

 private:
  TempDir data_;
  GameContent content_;
  std::optional<engine::Engine> engine_;
  std::optional<engine::FrameSystems> systems_;
  AutoplayPlayer* player_ = nullptr;
};

// Every bundled layout, from the splash to the menu again, by a new player and by
// players whose gun has been upgraded: each completes it and, steering for the
// better gate of a pair, goes through one gate of it, never both. An upgraded
// gun fills the magazines of a layout's add-gun gates with at least one gun.
class EveryLayout : public ::testing::TestWithParam<std::tuple<int, int>> {};  // layout, gun level (0: a new player)

bool hasAddGunGates(const LevelLayout& layout) {
  return std::any_of(layout.objects.begin(), layout.objects.end(), [](const PlacedObject& object) {
    return object.kind == "AddGunGate" || object.kind == "BulletGateSpawner";
  });
}

TEST_P(EveryLayout, ThePlayerCompletesItAndGoesThroughOneGateOfAPair) {
  const auto [layout, gunLevel] = GetParam();
  const GameContent content = loadGameContent(TRACKFIRE_SOURCE_DIR "/data");
  if (static_cast<std::size_t>(layout) >= content.levels.size()) GTEST_SKIP() << "fewer bundled layouts";
  AutoplayRun run({.layout = layout, .gunLevel = gunLevel});
  std::vector<std::string> bothEntered;
  int guns = 0;
  bool looked = false;
  ASSERT_TRUE(run.play([&](engine::World& world) {
    // Once the level is reported, the reward paid, before the game leaves the scene.
    if (!looked && world.activeScene() == kGameplayScene && !run.player().reports().empty()) {
      bothEntered = gatePairsBothEntered(world);
      if (const ShootingMechanic* mechanic = ShootingMechanic::instance.get()) guns = mechanic->shownGunSet();
      looked = true;
    }
    return true;
  })) << "layout "
      << layout << ": the player did not get back to the menu";
  ASSERT_EQ(run.player().reports().size(), 1u);
  EXPECT_TRUE(looked) << "layout " << layout << ": the finished level was never looked at";
  const LevelReport& report = run.player().reports()[0];
  EXPECT_EQ(report.layout, layout);
  EXPECT_EQ(report.result, "complete") << "layout " << layout << " was not finished";
  EXPECT_EQ(bothEntered, std::vector<std::string>{}) << "layout " << layout;
  if (gunLevel > 0 && hasAddGunGates(content.levels[static_cast<std::size_t>(layout)])) {
    EXPECT_GE(guns, 2) << "layout " << layout << ": no gun bought by the add-gun gates";
  }
}

INSTANTIATE_TEST_SUITE_P(LayoutsAndGunLevels, EveryLayout,
                         ::testing::Combine(::testing::Range(0, bundledLayoutCount()),
                                            ::testing::Values(0, 10, 20, 39)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& test) {
                           return "Layout" + std::to_string(std::get<0>(test.param) + 1) + "GunLevel" +
                                  std::to_string(std::get<1>(test.param));
                         });

// How the reward gets claimed: by ad while the network fills; by diamonds, timed
// on the 8X zone, when it fails; with neither the player reports being stuck.
TEST(AutoplayPlayer, ClaimsTheRewardTheWayThePanelAllows) {
  struct Case {
    engine::AdsMode ads;
    std::optional<int> diamonds;
    const char* result;
    const char* claim;
    bool failed;
  };
  const Case cases[] = {
      {engine::AdsMode::Fill, std::nullopt, "complete", "ad", false},
      {engine::AdsMode::Fail, std::nullopt, "complete", "diamonds", false},
      {engine::AdsMode::Fill, 0, "complete", "ad", false},
      {engine::AdsMode::Fail, 0, "complete", "base", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.claim) + (c.diamonds ? " with no diamonds" : ""));
    AutoplayRun run({.storedDiamonds = c.diamonds, .ads = c.ads});
    int before = 0;  // diamonds on the last frame before the reward was paid, pickups included
    ASSERT_TRUE(run.play([&](engine::World& world) {
      if (world.activeScene() == kGameplayScene && !world.find("Cash_Animation"))
        before = PlayerPrefManager::getDiamond();
      return true;
    }));
    EXPECT_EQ(run.player().failed(), c.failed);
    ASSERT_EQ(run.player().reports().size(), 1u);
    const LevelReport& report = run.player().reports()[0];
    EXPECT_EQ(report.result, c.result);
    EXPECT_EQ(report.claim, c.claim);
    EXPECT_EQ(report.diamonds, PlayerPrefManager::getDiamond());
    const int layoutDiamonds = 2;  // what layout 0 pays before the multiplier
    if (report.claim == std::string("diamonds")) {
      EXPECT_EQ(report.multiplier, 8);
      EXPECT_EQ(report.diamonds, before + 8 * layoutDiamonds - 10);
    } else if (report.claim == std::string("ad")) {
      EXPECT_GE(report.multiplier, 2);
      EXPECT_EQ(report.diamonds, before + report.multiplier * layoutDiamonds);
    } else {
      EXPECT_EQ(report.multiplier, 1) << "NO THANKS pays the base reward";
      EXPECT_EQ(report.diamonds, before + layoutDiamonds);
    }
  }
}

// After level 4 the bonus level is offered: the player plays it to its exit gate,
// and only gameplay levels count.
TEST(AutoplayPlayer, PlaysTheOfferedBonusLevelAndCountsOnlyLevels) {
  AutoplayRun run({.levels = 2, .storedLevel = 4});
  bool sawBonus = false;
  ASSERT_TRUE(run.play([&](engine::World& world) {
    sawBonus = sawBonus || world.activeScene() == kBonusScene;
    return true;
  }));
  EXPECT_TRUE(sawBonus);
  EXPECT_EQ(run.player().bonusLevels(), 1);
  ASSERT_EQ(run.player().reports().size(), 2u);
  EXPECT_EQ(run.player().reports()[0].level, 4);
  EXPECT_EQ(run.player().reports()[1].level, 5);
  EXPECT_EQ(PlayerPrefManager::getLevel(), 6);
}

// Layout 0 opens with two green gates side by side, +2 damage on the left and
// +3 fire rate on the right: the finger takes the rig through the bigger one.
TEST(AutoplayPlayer, SteersThroughTheBiggerGreenGateAhead) {
  AutoplayRun run({});
  std::optional<float> xAtGates;
  float xAfter = 0.0f;
  ASSERT_TRUE(run.play([&](engine::World& world) {
    const engine::GameObject* rig = world.activeScene() == kGameplayScene ? world.findWithTag("Player") : nullptr;
    if (!rig) return true;
    // The first layout's first pair stands at z 14, its bigger gate on the right; the next is 30 units on.
    if (!xAtGates && rig->position().z >= 14.0f) xAtGates = rig->position().x;
    if (rig->position().z < 19.0f) xAfter = rig->position().x;
    return true;
  }));
  ASSERT_TRUE(xAtGates);
  EXPECT_GT(*xAtGates, 0.6f);
  EXPECT_NEAR(xAfter, 0.0f, 0.05f) << "back to the centre once no gate is ahead";
}

}  // namespace
