/*
 * Drives the gameplay screens from the start control to the hand-over to the next scene, and
 * checks what each step shows, stores, plays and reports. A typical test plays a level, completes
 * it, calls or presses what follows on the screen manager, and then moves time on to just before
 * and just after a delay. The stored level goes up at completion, so checks made after it see the
 * next level's number. Tests that provide a local store or ad network must end the world's objects
 * before that local goes out of scope, because the fixture's world outlives it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "hubs/level.h"
#include "hubs/player_pref_manager.h"
#include "hubs/sound_manager.h"
#include "platform/ads/simulated_ad_network.h"
#include "platform/store/sqlite_store.h"
#include "scenes/gameplay_fixture.h"
#include "support/sqlite_file.h"
#include "support/temp_dir.h"

namespace {

using UiManagerTest = GameplayTest;

// Looked up through the instance on every call, so it follows the current scene's manager after a
// reload; a ReferenceManager must be alive.
const SoundManager& sounds() { return *ReferenceManager::instance->soundManager; }

TEST_F(UiManagerTest, AFreshStoreShowsLevelOneWithTheStartingCurrencies) {
  world.loadSceneNow(2);
  frame();
  EXPECT_EQ(label("Level_Text"), "1");
  EXPECT_EQ(label("Cash_txt"), "100");
  EXPECT_EQ(label("Diamond_txt"), "10");
  EXPECT_TRUE(shown("InGameUi"));
  for (const char* hidden : {"LvlCompleteMenu", "BonusePanel", "NewGunPanel"}) EXPECT_FALSE(shown(hidden)) << hidden;
}

TEST_F(UiManagerTest, TheStartControlRaisesMissionStartedOnceAndHidesItself) {
  playLevel(4);
  const CallCounter& started = listen(hub().onMissionStarted);
  EXPECT_TRUE(press("StartButton"));
  EXPECT_EQ(started.calls, 1);
  // The control is hidden by now, so the press is refused and the count below stays at 1.
  EXPECT_FALSE(press("StartButton"));
  EXPECT_EQ(started.calls, 1);
  EXPECT_TRUE(shown("InGameUi"));
}

// Reads the progress file, as a later run would, when the panel it sits on opens.
struct DiskProbe : engine::Behaviour<DiskProbe> {
  std::filesystem::path file;
  // Stays -1 if the panel never opens, which no stored level can be mistaken for here.
  std::int64_t levelOnDisk = -1;
  void onEnable() override { levelOnDisk = storedRows(file)["Level"]; }
};

TEST_F(UiManagerTest, CompletionRaisesAndSavesTheLevelBeforeTheCompletePanelShows) {
  TempDir data;
  std::unique_ptr<engine::SqliteStore> disk = engine::SqliteStore::open(data / "progress.db", log);
  // Provided before the level is played, so that the progress of this test goes to the file and
  // not to the fixture's store.
  world.provide<engine::Store>(*disk);
  playLevel(3);
  // Puts the state before completion on disk, so that the 4 read by the probe can only come from a
  // save made during completion.
  disk->save();
  // The panel is still hidden, so the probe's onEnable runs when completion opens it, and reads
  // the file at that very moment.
  DiskProbe& probe = world.find("GameCanvas")->findChild("LvlCompleteMenu")->addComponent<DiskProbe>();
  probe.file = data / "progress.db";

  completeLevel();
  EXPECT_EQ(probe.levelOnDisk, 4) << "quitting on the complete panel keeps level 4";
  EXPECT_EQ(PlayerPrefManager::getLevel(), 4);
  EXPECT_TRUE(shown("LvlCompleteMenu"));
  EXPECT_FALSE(shown("InGameUi"));
  EXPECT_EQ(sounds().winSound->playCount(), 1);
  completeLevel();
  EXPECT_EQ(PlayerPrefManager::getLevel(), 4) << "a second finish in the same step completes nothing";
  EXPECT_EQ(sounds().winSound->playCount(), 1);
  // The disk store and its folder are locals, destroyed at the end of this body, so the objects
  // that use the store have to go first.
  world.destroyAll();
}

// A level past the top would be repaired back to 1 by the next load.
TEST_F(UiManagerTest, CompletingTheTopLevelKeepsTheTopLevel) {
  playLevel(PlayerPrefManager::kHighestLevel);
  completeLevel();
  EXPECT_EQ(PlayerPrefManager::getLevel(), PlayerPrefManager::kHighestLevel);
  EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
  world.destroyAll();
}

TEST_F(UiManagerTest, StartAndCompletionAreReportedToBothAnalyticsServices) {
  startServices();
  playLevel(3);
  analytics.sent.clear();  // the login event of start-up
  ASSERT_TRUE(press("StartButton"));
  completeLevel();
  // The completion events carry 3, the level that was played, although the stored level is 4 once
  // completion is done.
  EXPECT_EQ(analytics.sent, (std::vector<std::string>{"game LevelStart3 3", "app LevelStart_ 3",
                                                      "game LevelComplete3 3", "app LevelCleared_V1 3"}));
}

TEST_F(UiManagerTest, FromLevelThreeOnCompletionAsksForAnInterstitialHalfASecondLater) {
  startServices();
  // No interstitial is loaded here, so each request shows up as this line, and counting the line
  // counts the requests.
  const std::string request = "Interstitial ad is not ready yet.";
  for (const auto& [level, requests] : std::vector<std::pair<int, int>>{{2, 0}, {3, 1}, {12, 1}}) {
    SCOPED_TRACE(level);
    playLevel(level);
    log.clear();
    world.clock().timeScale = 0;  // real time: a paused game still gets its ad
    completeLevel();
    // 0.45 s and then 0.1 s make 0.55 s, so the two checks lie on either side of the half second.
    advance(0.45f);
    EXPECT_EQ(log.countText(request), 0);
    advance(0.1f);
    EXPECT_EQ(log.countText(request), requests);
    world.clock().timeScale = 1;
  }
}

TEST_F(UiManagerTest, TheLevelAsksForTheBannerAsItStarts) {
  engine::SimulatedAdNetwork network;
  world.addSystem(network);
  world.provide<engine::AdNetwork>(network);
  startServices();
  advance(1.0f);  // the banner has loaded
  // Cleared after the banner has loaded, so the single line counted below comes from the start of
  // the level.
  log.clear();
  playLevel(1);
  EXPECT_EQ(log.countText("Showing banner view."), 1);
  // The network is a local of this test: its users are destroyed first, then the world lets go of
  // it, before it goes out of scope.
  world.destroyAll();
  world.removeSystem(network);
}

TEST_F(UiManagerTest, TheGameplaySceneWorksWithoutAdsOrAnalytics) {
  playLevel(3);
  ASSERT_TRUE(press("StartButton"));
  completeLevel();
  // Goes past the half second at which level 3 asks for its interstitial, to show that the request
  // does no harm without services.
  advance(0.6f);
  EXPECT_TRUE(shown("LvlCompleteMenu"));
  EXPECT_EQ(PlayerPrefManager::getLevel(), 4);
}

TEST_F(UiManagerTest, MultiplyRewardAddsTheLayoutsRewardsTimesTheMultiplierWithOneSave) {
  struct Case {
    int multiplier, cash, diamonds, gifts;
  };
  // The last row tests the limits: with INT_MAX - 5 in cash, a reward of 1 times 8 already
  // overflows and must stop at INT_MAX, while a diamond balance of INT_MIN + 1 counts as 0 before
  // the reward is added.
  for (const Case c : std::vector<Case>{{1, 100, 10, 0}, {8, 100, 10, 0}, {8, INT_MAX - 5, INT_MIN + 1, 3}}) {
    SCOPED_TRACE(c.multiplier);
    playLevel(2);
    PlayerPrefManager::setCash(c.cash);
    PlayerPrefManager::setDiamond(c.diamonds);
    PlayerPrefManager::setGift(c.gifts);
    const Level& level = *ReferenceManager::instance->level;
    // Read after the setters above, so that only the saves of multiplyReward are counted.
    const int savesBefore = store.saveCount();
    screens().multiplyReward(c.multiplier);
    const auto expected = [&](long long stored, int reward) {  // a negative balance reads as 0
      // 1LL widens the product before it is formed; in int, the sum for the last row would
      // overflow in the test itself.
      const long long sum = std::max(stored, 0LL) + 1LL * c.multiplier * reward;
      return static_cast<int>(sum > INT_MAX ? INT_MAX : sum);
    };
    EXPECT_EQ(PlayerPrefManager::getCash(), expected(c.cash, level.currentLevelCashReward));
    EXPECT_EQ(PlayerPrefManager::getDiamond(), expected(c.diamonds, level.currentLevelDiamondReward));
    EXPECT_EQ(PlayerPrefManager::getGift(), expected(c.gifts, level.currentLevelGiftReward));
    EXPECT_EQ(store.saveCount(), savesBefore + 1);
    EXPECT_EQ(label("Cash_txt"), std::to_string(PlayerPrefManager::getCash()));
    EXPECT_EQ(label("Diamond_txt"), std::to_string(PlayerPrefManager::getDiamond()));
  }
}

TEST_F(UiManagerTest, TwoSecondsAfterNextComesTheBonusOfferOrTheMainMenu) {
  struct Case {
    int played;
    bool bonus;
    float timeScale;
  };
  // Completion raises the stored level first, so the bonus rows stand at 5, 10 and 20 when the
  // offer is decided, and the others at 6, 11 and 2. Rows with a time scale of 0 show that the
  // wait runs on real time.
  for (const Case c :
       std::vector<Case>{{4, true, 1}, {9, true, 1}, {19, true, 0}, {5, false, 1}, {10, false, 0}, {1, false, 1}}) {
    SCOPED_TRACE(c.played);
    playLevel(c.played);
    world.clock().timeScale = c.timeScale;
    completeLevel();
    screens().multiplyReward(1);
    screens().next();
    EXPECT_TRUE(shown("Cash_Animation"));
    // 1.9 s and then 0.2 s bracket the two-second wait: nothing may change before it, and one of
    // the two outcomes must be there after it.
    advance(1.9f);
    EXPECT_EQ(world.activeScene(), 2);
    EXPECT_FALSE(shown("BonusePanel"));
    advance(0.2f);
    EXPECT_EQ(shown("BonusePanel"), c.bonus);
    EXPECT_EQ(world.activeScene(), c.bonus ? 2 : 1);
    if (c.bonus) {
      EXPECT_FALSE(shown("LvlCompleteMenu"));
      EXPECT_EQ(sounds().levelUpSound->playCount(), 1);
    }
    // The clock belongs to the world shared by all rows, so a scale of 0 would carry over into the
    // next one.
    world.clock().timeScale = 1;
  }
}

TEST_F(UiManagerTest, TheBonusOfferLoadsTheBonusLevelAndItsSkipTheMenu) {
  for (const auto& [button, scene] :
       std::vector<std::pair<std::string, int>>{{"PlayBonusButton", 3}, {"SkipBonusButton", 1}}) {
    playLevel(4);
    completeLevel();
    screens().next();
    advance(2.1f);
    ASSERT_TRUE(press(button)) << button;
    // The scene change asked for by the button is checked after a frame has run, as with loadScene
    // in the next test.
    frame();
    EXPECT_EQ(world.activeScene(), scene) << button;
  }
}

TEST_F(UiManagerTest, LeavingTheSceneBeforeTheHandOverCancelsIt) {
  playLevel(4);
  completeLevel();
  screens().next();
  world.loadScene(1);
  frame();
  // Longer than the two-second wait, so a hand-over that had survived the scene change would have
  // run by now.
  advance(2.5f);
  EXPECT_EQ(world.activeScene(), 1);
  EXPECT_FALSE(UiManager::instance) << "the screen manager ended with its scene";
}

TEST_F(UiManagerTest, NewGunPanelReplacesTheScreensAndContinueReturnsToTheReward) {
  playLevel(2);
  completeLevel();
  screens().showNewGun();
  EXPECT_TRUE(shown("NewGunPanel"));
  EXPECT_FALSE(shown("LvlCompleteMenu"));
  EXPECT_EQ(sounds().levelUpSound->playCount(), 1);
  ASSERT_TRUE(press("NewGunContinueButton"));
  EXPECT_FALSE(shown("NewGunPanel"));
  EXPECT_TRUE(shown("LvlCompleteMenu"));
}

TEST_F(UiManagerTest, DeveloperCommandsRunTheirOperations) {
  std::vector<std::string> labels;
  for (const auto& command : UiManager::DeveloperCommands) labels.emplace_back(command.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"Show Main Menu", "Show Game Menu", "Show Level Complete Menu",
                                              "Show Level Fail Menu", "Show Setting"}));
  playLevel(6);
  const auto run = [&](const std::string& label) {
    for (const auto& command : UiManager::DeveloperCommands)
      if (command.label == label && command.run) (screens().*command.run)();
  };
  // Runs the real completion and not just the panel, which is why the stored level goes from 6 to
  // 7.
  run("Show Level Complete Menu");
  EXPECT_EQ(PlayerPrefManager::getLevel(), 7);
  EXPECT_TRUE(shown("LvlCompleteMenu"));
  run("Show Game Menu");
  EXPECT_TRUE(shown("InGameUi"));
  EXPECT_EQ(label("Level_Text"), "7");
  // These three must leave both the stored level and the active scene as they were.
  for (const char* idle : {"Show Main Menu", "Show Level Fail Menu", "Show Setting"}) run(idle);
  EXPECT_EQ(PlayerPrefManager::getLevel(), 7);
  EXPECT_EQ(world.activeScene(), 2);
}

}  // namespace
