/*
 * Drives the ad manager through a fake network and checks what it shows, loads, logs and pays. A
 * test completes or fails a pending load by its unit, asks the manager for an ad or announces an
 * app state, fires the ad's callbacks by hand, and lets time pass. Log lines, pending loads, show
 * counts and the cover panel are then compared. The manager has already started when a test body
 * begins, so one load per slot is waiting from the outset. The order of calls is part of each
 * scenario, because an ad can be filled only while a load for its unit is pending.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/mediation_manager_fixture.h"

namespace {

using engine::AdError;
using engine::LogLevel;

class MediationManagerTest : public MediationManagerFixture {};

// Nothing is triggered here: the lines and loads compared are those left by the start-up in the
// fixture. The log order also fixes that the banner exists before it is loaded and that slots load
// in a set sequence.
TEST_F(MediationManagerTest, FirstEnableCreatesTheBannerThenLoadsEverySlotAndListensToTheApp) {
  EXPECT_EQ(linesFrom(0),
            (std::vector<std::string>{"Creating banner view.", "Banner view created.", "Loading banner ad.",
                                      "Loading interstitial ad.", "Loading rewarded ad.", "Loading app open ad 1.",
                                      "Loading app open ad 2.", "Loading app open ad."}));
  // Stops the test here if there is no banner, since the lines below dereference it.
  ASSERT_TRUE(network.banner);
  EXPECT_EQ(network.banner->unit, units.adaptiveBannerAdUnitId);
  EXPECT_EQ(network.banner->position, engine::BannerPosition::Bottom);
  EXPECT_EQ(network.banner->size.width, 1080);
  EXPECT_EQ(network.banner->loads, 1);
  std::vector<std::string> loaded;
  for (const FakeAdNetwork::Load& load : network.loads) loaded.push_back(load.unitId);
  EXPECT_EQ(loaded, (std::vector<std::string>{units.interstitialAdUnitId, units.rewardedAdUnitId,
                                              units.appOpenAdUnitId1, units.appOpenAdUnitId2, units.appOpenAdUnitId3}));
  EXPECT_EQ(network.appState.size(), 1u);
  EXPECT_EQ(MediationManager::instance.get(), manager);

  // A second enable must not repeat the start-up; the count stays at the 5 loads of the first one.
  manager->gameObject().setActive(false);
  manager->gameObject().setActive(true);
  EXPECT_EQ(network.loads.size(), 5u) << "only the first enable loads";
}

TEST_F(MediationManagerTest, BannerRequestsShowAndHideTheView) {
  manager->showBannerAd();
  EXPECT_TRUE(network.banner->visible);
  manager->hideBannerAd();
  EXPECT_FALSE(network.banner->visible);
  // The last two lines only, so the start-up messages do not have to be repeated.
  EXPECT_EQ(linesFrom(log.lines().size() - 2),
            (std::vector<std::string>{"Showing banner view.", "Hiding banner view."}));
}

// ---- rewarded ads -----------------------------------------------------------

TEST_F(MediationManagerTest, TwoRewardedRequestsWithNothingReadyLogTwiceLoadTwiceAndRunNothing) {
  int runs = 0;
  manager->showRewardedAd([&] { ++runs; });
  manager->showRewardedAd([&] { ++runs; });
  EXPECT_EQ(log.countText("Rewarded ad is not ready yet."), 2);
  EXPECT_TRUE(saidAs("Rewarded ad is not ready yet.", LogLevel::Error));
  // 1 load from the start plus 1 for each refused request makes 3.
  EXPECT_EQ(network.waiting(units.rewardedAdUnitId), 3) << "the first load and two more";
  // An ad that arrives later must not serve the earlier presses: a refused request is dropped, not
  // queued.
  network.fill(units.rewardedAdUnitId);
  advance(1.0f);
  EXPECT_EQ(runs, 0);
}

TEST_F(MediationManagerTest, ARewardRunsTheActionOnce015SecondsLaterEvenWithTheGameStopped) {
  std::shared_ptr<FakeAd> ad = network.fill(units.rewardedAdUnitId);
  // With game time stopped, the delay before the action can end only if it is counted in real
  // time.
  world.clock().timeScale = 0.0f;
  int runs = 0;
  manager->showRewardedAd([&] { ++runs; });
  ASSERT_EQ(ad->shows, 1);
  EXPECT_TRUE(log.contains("Showing rewarded ad."));

  ad->reward({10.0, "coins"});
  EXPECT_TRUE(log.contains("Rewarded ad granted a reward: 10 coins"));
  // 0.1 s is still short of the 0.15 s delay; the next step brings the total to 0.2 s and the
  // action has run.
  advance(0.1f);
  EXPECT_EQ(runs, 0);
  advance(0.1f);
  EXPECT_EQ(runs, 1);

  ad->reward({10.0, "coins"});
  advance(0.5f);
  EXPECT_EQ(runs, 1) << "a second reward callback runs nothing";
  EXPECT_FALSE(manager->pendingReward);
}

TEST_F(MediationManagerTest, ClosingBeforeTheRewardRunsNothingAndReloadsBeforeLoggingTheClose) {
  std::shared_ptr<FakeAd> ad = network.fill(units.rewardedAdUnitId);
  int runs = 0;
  manager->showRewardedAd([&] { ++runs; });
  // Marks the log position so that only the lines written by the close are compared.
  const std::size_t before = log.lines().size();
  ad->events.closed();
  // The order differs from an interstitial, which logs its close before it destroys and reloads.
  EXPECT_EQ(linesFrom(before), (std::vector<std::string>{"Destroying rewarded ad.", "Loading rewarded ad.",
                                                         "Rewarded ad full screen content closed."}));
  EXPECT_TRUE(ad->destroyed);
  EXPECT_EQ(network.waiting(units.rewardedAdUnitId), 1);
  advance(1.0f);
  EXPECT_EQ(runs, 0);
}

// A press under the ad on screen, or while its reward is on the way, changes nothing.
TEST_F(MediationManagerTest, TheWatchedAdPaysWhatAskedForItWhateverIsPressedMeanwhile) {
  std::shared_ptr<FakeAd> ad = network.fill(units.rewardedAdUnitId);
  std::vector<char> ran;
  manager->showRewardedAd([&] { ran.push_back('a'); });
  // Pressed while the first ad is on screen: it must neither replace action a nor count as a
  // request for a missing ad.
  manager->showRewardedAd([&] { ran.push_back('b'); });
  EXPECT_EQ(log.countText("Rewarded ad is not ready yet."), 0) << "nothing asked, nothing loaded";
  EXPECT_TRUE(manager->rewardedAdBusy());
  ad->reward({1.0, "Reward"});
  ad->events.closed();
  // The ad has closed but no time has passed, so the action of a is still waiting out its delay
  // and the manager counts as busy. This press is ignored too.
  manager->showRewardedAd([&] { ran.push_back('c'); });
  advance(0.5f);
  EXPECT_EQ(ran, std::vector<char>{'a'}) << "paid once, to a";
  EXPECT_FALSE(manager->rewardedAdBusy());
}

// The action may refer to objects of the scene that asked for it, so a scene change during the
// delay has to cancel it even though the reward was granted.
TEST_F(MediationManagerTest, ASceneLoadDropsTheActionOfItsCaller) {
  world.registerScene(1, [](engine::World&) {});
  std::shared_ptr<FakeAd> ad = network.fill(units.rewardedAdUnitId);
  int runs = 0;
  manager->showRewardedAd([&] { ++runs; });
  ad->reward({1.0, "Reward"});
  ad->events.closed();
  world.loadSceneNow(1);
  advance(0.5f);
  EXPECT_EQ(runs, 0);
  ASSERT_TRUE(MediationManager::instance) << "the manager survives the load";

  // The close above already asked for a new ad, and that pending load is the one filled here.
  std::shared_ptr<FakeAd> next = network.fill(units.rewardedAdUnitId);
  manager->showRewardedAd([&] { ++runs; });
  next->reward({1.0, "Reward"});
  advance(0.5f);
  EXPECT_EQ(runs, 1) << "requests of the new scene are paid";
}

// ---- interstitials ----------------------------------------------------------

TEST_F(MediationManagerTest, AnInterstitialShowsWhenReadyOtherwiseTheRequestLoadsOne) {
  manager->showInterstitialAd();
  EXPECT_TRUE(saidAs("Interstitial ad is not ready yet.", LogLevel::Error));
  // The start-up load plus the one made by the refused request.
  EXPECT_EQ(network.waiting(units.interstitialAdUnitId), 2);

  std::shared_ptr<FakeAd> ad = network.fill(units.interstitialAdUnitId);
  manager->showInterstitialAd();
  EXPECT_EQ(ad->shows, 1);
  EXPECT_EQ(log.lines().back().text, "Showing interstitial ad.");
}

TEST_F(MediationManagerTest, AnInterstitialClosingRestoresNormalSpeedAndLoadsTheNextOne) {
  // Each round fills the load that the close of the previous round asked for, so the reload is
  // needed for the loop to go on. Stopped, slowed and sped-up games all end at 1, not at the speed
  // they had before.
  for (float scale : {0.0f, 0.5f, 3.0f}) {
    std::shared_ptr<FakeAd> ad = network.fill(units.interstitialAdUnitId);
    manager->showInterstitialAd();
    // Set after the show, so the return to 1 can be put down to the close alone.
    world.clock().timeScale = scale;
    const std::size_t before = log.lines().size();
    ad->events.closed();
    EXPECT_EQ(world.clock().timeScale, 1.0f) << "from " << scale;
    EXPECT_EQ(linesFrom(before), (std::vector<std::string>{"Interstitial ad full screen content closed.",
                                                           "Destroying interstitial ad.", "Loading interstitial ad."}));
    EXPECT_TRUE(ad->destroyed);
  }
}

// ---- app-open ads -----------------------------------------------------------

TEST_F(MediationManagerTest, ForegroundShowsTheFirstReadySlotAfterASecondUnderTheCover) {
  // Slot 1 is made to fail while 2 and 3 are ready, which makes slot 2 the first that can be
  // shown.
  network.fail(units.appOpenAdUnitId1, AdError{3, "No fill."});
  std::shared_ptr<FakeAd> second = network.fill(units.appOpenAdUnitId2);
  std::shared_ptr<FakeAd> third = network.fill(units.appOpenAdUnitId3);

  network.notify(engine::AppState::Foreground);
  EXPECT_EQ(linesFrom(log.lines().size() - 2),
            (std::vector<std::string>{"App State changed to : Foreground", "Showing app open ad."}));
  EXPECT_TRUE(panelUp());
  // The wait is 1 s: nothing is shown at 0.9 s, and at 1.1 s the ad is up.
  advance(0.9f);
  EXPECT_EQ(second->shows, 0);
  EXPECT_TRUE(panelUp());
  advance(0.2f);
  EXPECT_EQ(second->shows, 1);
  EXPECT_EQ(third->shows, 0);
  EXPECT_TRUE(panelUp()) << "until the ad opens";
  // For slot 2 the cover goes as soon as the ad opens; slots 1 and 3 hold it until the close.
  second->events.opened();
  EXPECT_FALSE(panelUp());

  second->events.closed();
  EXPECT_TRUE(second->destroyed);
  EXPECT_EQ(network.waiting(units.appOpenAdUnitId2), 1);
  EXPECT_EQ(linesFrom(log.lines().size() - 3),
            (std::vector<std::string>{"App open ad full screen content closed.", "Destroying app open ad.",
                                      "Loading app open ad 2."}));
}

TEST_F(MediationManagerTest, SlotsOneAndThreeKeepTheCoverUntilTheirAdCloses) {
  const struct {
    int slot;
    std::string unit;
    const char* reload;
  } cases[] = {{1, units.appOpenAdUnitId1, "Loading app open ad 1."},
               {3, units.appOpenAdUnitId3, "Loading app open ad."}};
  // When slot 3 has its turn, slot 1 is reloading after its close, so slot 3 is again the one
  // ready ad.
  for (const auto& c : cases) {  // the other slots are still loading
    std::shared_ptr<FakeAd> ad = network.fill(c.unit);
    network.notify(engine::AppState::Foreground);
    advance(1.1f);
    ASSERT_EQ(ad->shows, 1) << "slot " << c.slot;
    ad->events.opened();
    EXPECT_TRUE(panelUp()) << "slot " << c.slot;
    ad->events.closed();
    EXPECT_FALSE(panelUp()) << "slot " << c.slot;
    EXPECT_EQ(log.lines().back().text, c.reload);
  }
}

// Two ways for the ad not to open: the network reports a failure after the show, or the ad is
// destroyed during the 1 s wait and is never shown. Either way the cover has to come down, or it
// would block the game.
TEST_F(MediationManagerTest, TheCoverNeverStaysUpForAnAdThatCannotOpen) {
  std::shared_ptr<FakeAd> ad = network.fill(units.appOpenAdUnitId1);
  network.notify(engine::AppState::Foreground);
  advance(1.1f);
  ad->events.failedToOpen(AdError{1, "Broken."});
  EXPECT_FALSE(panelUp());

  std::shared_ptr<FakeAd> next = network.fill(units.appOpenAdUnitId2);
  network.notify(engine::AppState::Foreground);
  next->destroy();  // gone while the cover is up
  advance(1.1f);
  EXPECT_EQ(next->shows, 0);
  EXPECT_FALSE(panelUp());
}

struct ExpiryCase {
  std::string name;
  // Hours count from the start of the test and must not decrease, because the clock is moved by
  // the difference between entries.
  std::vector<std::pair<int, double>> loads;  // slot, hour of its load
  double foregroundHour;
  int shownSlot;  // 0: none
};

void PrintTo(const ExpiryCase& c, std::ostream* out) { *out << c.name; }

class AppOpenExpiryTest : public MediationManagerFixture, public ::testing::WithParamInterface<ExpiryCase> {};

TEST_P(AppOpenExpiryTest, AppOpenAdsExpireFourHoursAfterTheLatestAppOpenLoad) {
  const ExpiryCase& c = GetParam();
  // Slots are numbered from 1, so index 0 is a filler that is not read; ads has four entries for
  // the same reason.
  const std::string slotUnits[] = {"", units.appOpenAdUnitId1, units.appOpenAdUnitId2, units.appOpenAdUnitId3};
  std::vector<std::shared_ptr<FakeAd>> ads(4);
  double hour = 0.0;
  for (const auto& [slot, at] : c.loads) {
    // For loads at hours 0 and 3 and a foreground at hour 5, the clock moves by 0, 3 and then 2
    // hours.
    passHours(at - hour);
    hour = at;
    ads[slot] = network.fill(slotUnits[slot]);
  }
  passHours(c.foregroundHour - hour);
  network.notify(engine::AppState::Foreground);
  // With the ads expired, the foreground is refused at once with an error, and the cover must not
  // appear.
  if (!c.shownSlot) {
    EXPECT_EQ(log.lines().back().text, "App open ad is not ready yet.");
    EXPECT_TRUE(saidAs("App open ad is not ready yet.", LogLevel::Error));
    EXPECT_FALSE(panelUp());
    return;
  }
  EXPECT_TRUE(panelUp());
  advance(1.1f);
  EXPECT_EQ(ads[c.shownSlot]->shows, 1);
}

// The limit is 4 hours: 3.9 passes and 5.0 does not. In the last case slot 1 is 5 hours old, but
// the load at hour 3 moves the shared limit to hour 7, so slot 1 is still shown.
INSTANTIATE_TEST_SUITE_P(Hours, AppOpenExpiryTest,
                         ::testing::Values(ExpiryCase{"ShownBeforeFourHours", {{1, 0.0}}, 3.9, 1},
                                           ExpiryCase{"ExpiredAfterFourHours", {{1, 0.0}}, 5.0, 0},
                                           // the later load of slot 2 renews the expiry shared by all slots
                                           ExpiryCase{"RenewedByALaterLoad", {{1, 0.0}, {2, 3.0}}, 5.0, 1}),
                         [](const auto& test) { return test.param.name; });

TEST_F(MediationManagerTest, GoingToTheBackgroundOnlyLogs) {
  std::shared_ptr<FakeAd> ad = network.fill(units.appOpenAdUnitId1);
  network.notify(engine::AppState::Background);
  // Longer than the 1 s wait, so a show started by mistake would have happened by now.
  advance(1.1f);
  EXPECT_EQ(log.lines().back().text, "App State changed to : Background");
  EXPECT_EQ(ad->shows, 0);
  EXPECT_FALSE(panelUp());
}

// ---- managers across scenes -------------------------------------------------

TEST_F(MediationManagerTest, TheFirstManagerSurvivesLoadsAndALaterOneRunsItsOwnAdsUntilItsSceneGoes) {
  // Scene 1 brings a manager of its own and scene 2 is empty, so the second load removes the later
  // manager and leaves the first.
  world.registerScene(1, [this](engine::World&) { makeManager(); });
  world.registerScene(2, [](engine::World&) {});
  world.loadSceneNow(1);
  EXPECT_EQ(MediationManager::instance.get(), manager);
  EXPECT_EQ(network.waiting(units.rewardedAdUnitId), 2) << "the later manager loads its own ads";
  EXPECT_EQ(network.appState.size(), 2u);
  // The network now points to the newest banner; keeping a shared pointer lets the test look at it
  // after its manager is gone.
  std::shared_ptr<FakeBanner> laterBanner = network.banner;

  world.loadSceneNow(2);
  EXPECT_EQ(MediationManager::instance.get(), manager);
  EXPECT_EQ(network.appState.size(), 1u) << "the later manager stopped listening";
  EXPECT_TRUE(laterBanner->destroyed) << "nothing could hide its banner any more";
  // Two loads are pending for this unit, one from each manager, so two fills answer both.
  network.fill(units.rewardedAdUnitId);
  network.fill(units.rewardedAdUnitId);  // the gone manager's load completes harmlessly
}

}  // namespace
