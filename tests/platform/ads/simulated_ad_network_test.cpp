/*
 * Plays ads on the simulated network and compares the callbacks, noted as short words, with the
 * expected sequence. The network is a system of the world, so loading and playing move on only
 * while a test runs frames. A load answers after half a second, which is why the tests wait 0.55 s
 * before they use an ad. What fills, and how the viewer behaves, is scripted on the network
 * beforehand. Ads are shared pointers and can outlive both their turn on screen and the network
 * itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/simulated_ad_network.h"
#include "support/game_test.h"

namespace engine {
namespace {

class SimulatedAdNetworkTest : public GameTest {
 protected:
  // Without this the network would get no frames, and no load would ever be answered.
  SimulatedAdNetworkTest() { world.addSystem(network); }

  // Loads one ad and lets the latency pass; null when the load failed.
  std::shared_ptr<FullScreenAd> loaded(AdKind kind, const std::string& unit) {
    std::shared_ptr<FullScreenAd> result;
    network.load(kind, unit, [&](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
      result = std::move(ad);
      if (error) lastError = error->text();
    });
    // The wait has to happen before the return, because the callback writes to the local result
    // through a reference.
    advance(0.55f);
    return result;
  }
  // Records the ad's events as short words.
  void record(FullScreenAd& ad) {
    // The handlers are matched by position: paid, impression, clicked, opened, closed, failed.
    // Changing their order would put the wrong word on an event.
    ad.setEvents({[this](const AdValue& v) { events.push_back("paid " + std::to_string(v.value) + " " + v.currency); },
                  [this] { events.push_back("impression"); }, [this] { events.push_back("clicked"); },
                  [this] { events.push_back("opened"); }, [this] { events.push_back("closed"); },
                  [this](const AdError& e) { events.push_back("failed: " + e.message); }});
  }
  RewardHandler rewardRecorder() {
    // The amount is cut to a whole number, so a reward of 1 reads "reward 1" without decimals.
    return [this](const AdReward& r) { events.push_back("reward " + std::to_string(int(r.amount)) + " " + r.type); };
  }

  SimulatedAdNetwork network;
  std::vector<std::string> events;
  std::string lastError;
};

TEST_F(SimulatedAdNetworkTest, LoadsCompleteAfterHalfASecondOfRealTimeWhateverTheTimeScale) {
  // Game time stands still from here on, so a load that counted scaled time would never finish.
  world.clock().timeScale = 0.0f;
  bool done = false;
  network.load(AdKind::Interstitial, "unit", [&](std::shared_ptr<FullScreenAd> ad, std::optional<AdError>) {
    done = true;
    EXPECT_TRUE(ad && ad->canShow());
  });
  // 0.45 s falls just short of the half second; the 0.1 s after it brings the total to 0.55 s and
  // past it.
  advance(0.45f);
  EXPECT_FALSE(done);
  advance(0.1f);
  EXPECT_TRUE(done);
}

TEST_F(SimulatedAdNetworkTest, FillIsScriptedByKindAndByUnitOverTheKind) {
  struct Case {
    AdFill initial;
    std::optional<AdFill> kindFill;  // for rewarded ads
    std::optional<AdFill> unitFill;  // for the unit "r1"
    bool r1Fills, r2Fills, interstitialFills;
  };
  // The narrower rule wins and an empty optional leaves the wider one in force. In the fourth case
  // everything fills, rewarded ads fail and "r1" fills again, so r1 loads, r2 fails and the
  // interstitial loads.
  const Case cases[] = {
      {AdFill::Fill, {}, {}, true, true, true},
      {AdFill::Fail, {}, {}, false, false, false},
      {AdFill::Fill, AdFill::Fail, {}, false, false, true},
      {AdFill::Fill, AdFill::Fail, AdFill::Fill, true, false, true},
      {AdFill::Fail, {}, AdFill::Fill, true, false, false},
  };
  for (const Case& c : cases) {
    SimulatedAdNetwork::Options options;
    options.fill = c.initial;
    SimulatedAdNetwork scripted(options);
    // Each round has a network of its own, so fills scripted for one case can't leak into the
    // next.
    world.addSystem(scripted);
    if (c.kindFill) scripted.setFill(AdKind::Rewarded, *c.kindFill);
    if (c.unitFill) scripted.setFill(std::string("r1"), *c.unitFill);
    std::vector<bool> filled;
    std::vector<std::string> errors;
    auto done = [&](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
      filled.push_back(ad != nullptr);
      if (error) errors.push_back(error->text());
    };
    scripted.load(AdKind::Rewarded, "r1", done);
    scripted.load(AdKind::Rewarded, "r2", done);
    scripted.load(AdKind::Interstitial, "i", done);
    advance(0.55f);
    // The network is a local of this round, so it has to leave the world before it is destroyed.
    world.removeSystem(scripted);
    // Results are noted as the callbacks arrive, so this also checks that loads are answered in
    // the order they were asked for.
    EXPECT_EQ(filled, (std::vector<bool>{c.r1Fills, c.r2Fills, c.interstitialFills}));
    for (const std::string& error : errors) EXPECT_EQ(error, "Code: 3, Message: No fill.");
  }
}

TEST_F(SimulatedAdNetworkTest, ARewardedAdPlaysASecondThenPaysTheRewardAndCloses) {
  std::shared_ptr<FullScreenAd> ad = loaded(AdKind::Rewarded, "rewarded");
  ASSERT_TRUE(ad);
  record(*ad);
  // Set after loading, to show that the playing time, too, is real time.
  world.clock().timeScale = 0.0f;
  ad->show(rewardRecorder());
  // The ad counts as used as soon as show() is called, before a frame has run.
  EXPECT_FALSE(ad->canShow());
  frame();
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid 1500 USD"}));
  std::optional<ShowingAd> showing = network.showing();
  ASSERT_TRUE(showing);
  EXPECT_EQ(showing->kind, AdKind::Rewarded);
  EXPECT_EQ(showing->unitId, "rewarded");
  // One frame of the second has already passed, hence the tolerance.
  EXPECT_NEAR(showing->secondsLeft, 1.0, 0.05);
  advance(0.5f);
  EXPECT_NEAR(network.showing()->secondsLeft, 0.5, 0.05);
  // With the half second above this makes 1.05 s, past the end of the ad. The reward must come
  // before the close.
  advance(0.55f);
  EXPECT_FALSE(network.showing());
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid 1500 USD", "reward 1 Reward", "closed"}));
}

TEST_F(SimulatedAdNetworkTest, AViewerWhoClosesEarlyEarnsNothing) {
  for (bool byCloseControl : {false, true}) {
    events.clear();
    std::shared_ptr<FullScreenAd> ad = loaded(AdKind::Rewarded, "rewarded");
    record(*ad);
    // Set in each round because the network is shared: the second round needs a viewer who would
    // earn the reward, so that only the close control can prevent it.
    network.setViewer(byCloseControl ? AdViewer::EarnsReward : AdViewer::ClosesEarly);
    ad->show(rewardRecorder());
    advance(0.2f);
    if (byCloseControl) network.closeShowing();
    // In total 1.2 s pass, longer than the ad plays, so a reward that was merely late would show
    // up too. The paid event stays, since it comes with the impression and not with the reward.
    advance(1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid 1500 USD", "closed"}))
        << (byCloseControl ? "close control" : "viewer closes early");
    EXPECT_FALSE(network.showing());
  }
}

TEST_F(SimulatedAdNetworkTest, AnAdThatCannotShowFailsToOpenAndADestroyedAdStaysSilent) {
  std::shared_ptr<FullScreenAd> first = loaded(AdKind::Interstitial, "a");
  std::shared_ptr<FullScreenAd> second = loaded(AdKind::Interstitial, "b");
  record(*first);
  first->show();
  frame();
  first->show();  // shown already
  frame();
  EXPECT_EQ(events.back(), "failed: The ad was already shown.");

  events.clear();
  record(*second);
  second->show();  // the first is still on screen
  frame();
  EXPECT_EQ(events, (std::vector<std::string>{"failed: Another ad is showing."}));
  // A refused show() does not use the ad up, unlike one that opened.
  EXPECT_TRUE(second->canShow()) << "it can be shown once the screen is free";

  events.clear();
  first->destroy();
  // The click and the 1.5 s that follow give the destroyed ad the chance to report "clicked" and
  // "closed"; the empty list shows that it reports neither.
  network.clickShowing();
  advance(1.5f);
  EXPECT_TRUE(events.empty()) << "no events after destroy, not even the close";
  EXPECT_FALSE(network.showing());
}

TEST_F(SimulatedAdNetworkTest, InitializationReportsNamedAdaptersSomeNotReady) {
  AdNetwork::AdapterStates reported;
  network.initialize([&](const AdNetwork::AdapterStates& adapters) { reported = adapters; });
  advance(0.6f);
  ASSERT_GE(reported.size(), 2u);
  int ready = 0;
  // Each ready adapter adds 1. The count must end above zero and below the total, which takes at
  // least two adapters, hence the size check first.
  for (const auto& [name, state] : reported) ready += state == AdapterState::Ready;
  EXPECT_GT(ready, 0);
  EXPECT_LT(ready, static_cast<int>(reported.size()));
}

TEST_F(SimulatedAdNetworkTest, TheBannerShowsAsABottomStripOnceLoadedAndFollowsShowAndHide) {
  std::shared_ptr<BannerView> banner =
      network.createBanner("banner", network.adaptiveBannerSize(), BannerPosition::Bottom);
  std::vector<std::string> said;
  // These handlers go by position as well: loaded, failed, paid, impression. The last three are
  // null, so the banner must cope with handlers that are not set.
  banner->setEvents({[&] { said.push_back("loaded"); }, [&](const AdError& e) { said.push_back(e.message); },
                     [&](const AdValue&) { said.push_back("paid"); }, [&] { said.push_back("impression"); }, nullptr,
                     nullptr, nullptr});
  banner->load();
  // The strip exists as soon as the banner is created, but stays invisible until the load is
  // answered.
  EXPECT_FALSE(network.banner()->visible);
  advance(0.55f);
  EXPECT_EQ(said, (std::vector<std::string>{"loaded", "impression", "paid"}));
  BannerStrip strip = *network.banner();
  EXPECT_TRUE(strip.visible);
  EXPECT_EQ(strip.position, BannerPosition::Bottom);
  EXPECT_EQ(strip.size.width, 1080);
  EXPECT_GT(strip.size.height, 0);
  banner->hide();
  EXPECT_FALSE(network.banner()->visible);
  banner->show();
  EXPECT_TRUE(network.banner()->visible);

  network.setFill(AdKind::Banner, AdFill::Fail);
  said.clear();
  std::shared_ptr<BannerView> failing = network.createBanner("b2", {1080, 162}, BannerPosition::Bottom);
  BannerEvents onlyFailures;
  onlyFailures.loadFailed = [&](const AdError& e) { said.push_back(e.message); };
  failing->setEvents(onlyFailures);
  failing->load();
  advance(0.55f);
  EXPECT_EQ(said, (std::vector<std::string>{"No fill."}));
  // The first banner was left visible, so false here means that the strip now reported is no
  // longer that one.
  EXPECT_FALSE(network.banner()->visible);
}

TEST_F(SimulatedAdNetworkTest, AppStateChangesReachEverySubscriberUntilItUnsubscribes) {
  std::vector<AppState> first, second;
  // The number returned is the handle for unsubscribing. The second subscriber stays to the end,
  // so its number is not kept.
  const int a = network.subscribeAppState([&](AppState s) { first.push_back(s); });
  network.subscribeAppState([&](AppState s) { second.push_back(s); });
  network.notifyAppState(AppState::Background);
  network.unsubscribeAppState(a);
  network.notifyAppState(AppState::Foreground);
  EXPECT_EQ(first, (std::vector<AppState>{AppState::Background}));
  EXPECT_EQ(second, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
}

TEST_F(SimulatedAdNetworkTest, AdsHeldPastTheNetworkGoQuiet) {
  // Starts as an ad that can be shown. If the callback below did not replace it, canShow() would
  // still be true and the test would fail.
  std::shared_ptr<FullScreenAd> ad = loaded(AdKind::AppOpen, "a");
  {
    SimulatedAdNetwork shortLived;
    world.addSystem(shortLived);
    shortLived.load(AdKind::AppOpen, "b",
                    [&](std::shared_ptr<FullScreenAd> made, std::optional<AdError>) { ad = made; });
    advance(0.55f);
    // The network dies at the closing brace, while ad keeps the object it made alive. From then on
    // the ad must answer without its network.
    world.removeSystem(shortLived);
  }
  ASSERT_TRUE(ad);
  EXPECT_FALSE(ad->canShow());
  ad->show();  // must not touch the gone network
}

}  // namespace
}  // namespace engine
