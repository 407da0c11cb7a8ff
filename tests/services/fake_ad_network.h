/*
 * Stands in for an ad network in tests: requests are recorded, and they complete when the test
 * calls a method here. A full-screen load is queued by load() until fill() or fail() takes it out
 * by unit and runs its handler before returning. fill() gives the same ad to the handler and to
 * the test, so the test can then fire the callbacks the ad has stored. Banners skip the queue, and
 * the latest one is kept in banner.
 */
#pragma once
// An ad network the test drives by hand: loads wait until the test fills or
// fails them, and the test fires any event of any ad, as often as it likes.

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/ad_network.h"

struct FakeAd : engine::FullScreenAd {
  FakeAd(engine::AdKind kind, std::string unitId) : adKind(kind), unit(std::move(unitId)) {}

  engine::AdKind kind() const override { return adKind; }
  // One show() or destroy() makes the ad unshowable for good, as nothing here resets either field.
  bool canShow() const override { return shows == 0 && !destroyed; }
  // Keeps the handler without running it: the test grants the reward by calling reward, more than
  // once if it wants.
  void show(engine::RewardHandler onReward) override {
    ++shows;
    reward = std::move(onReward);
  }
  void destroy() override { destroyed = true; }
  std::string responseInfo() const override { return "response of " + unit; }
  void setEvents(engine::AdEvents set) override { events = std::move(set); }

  engine::AdKind adKind;
  std::string unit;
  int shows = 0;
  bool destroyed = false;
  engine::RewardHandler reward;
  engine::AdEvents events;
};

struct FakeBanner : engine::BannerView {
  void load() override { ++loads; }
  void show() override { visible = true; }
  void hide() override { visible = false; }
  void destroy() override { destroyed = true; }
  std::string responseInfo() const override { return "banner response"; }
  void setEvents(engine::BannerEvents set) override { events = std::move(set); }

  std::string unit;
  engine::AdSize size;
  engine::BannerPosition position = engine::BannerPosition::Top;
  int loads = 0;
  bool visible = false;
  bool destroyed = false;
  engine::BannerEvents events;
};

class FakeAdNetwork : public engine::AdNetwork {
 public:
  struct Load {
    engine::AdKind kind;
    std::string unitId;
    LoadHandler done;
  };

  void initialize(InitHandler done) override { init = std::move(done); }
  engine::AdSize adaptiveBannerSize() const override { return {1080, 162}; }
  std::shared_ptr<engine::BannerView> createBanner(const std::string& unitId, engine::AdSize size,
                                                   engine::BannerPosition position) override {
    // A second call replaces this pointer, so a test that needs the earlier view must copy it
    // first.
    banner = std::make_shared<FakeBanner>();
    banner->unit = unitId;
    banner->size = size;
    banner->position = position;
    return banner;
  }
  void load(engine::AdKind kind, const std::string& unitId, LoadHandler done) override {
    loads.push_back({kind, unitId, std::move(done)});
  }
  int subscribeAppState(AppStateHandler handler) override {
    // Tokens start at 1 and go up by one, so removing a subscriber does not free its number for
    // the next.
    appState.emplace_back(++lastToken, std::move(handler));
    return lastToken;
  }
  void unsubscribeAppState(int token) override {
    std::erase_if(appState, [token](const auto& entry) { return entry.first == token; });
  }

  // Completes the oldest waiting load of the unit with a new ad.
  std::shared_ptr<FakeAd> fill(const std::string& unitId) {
    // The load leaves the queue before its handler runs, so the handler may call load() for the
    // same unit without disturbing this one.
    Load load = take(unitId);
    auto ad = std::make_shared<FakeAd>(load.kind, unitId);
    load.done(ad, std::nullopt);
    return ad;
  }
  // Completes the oldest waiting load of the unit with an error, or with nothing at all.
  void fail(const std::string& unitId, std::optional<engine::AdError> error) {
    take(unitId).done(nullptr, std::move(error));
  }
  int waiting(const std::string& unitId) const {
    return static_cast<int>(
        std::count_if(loads.begin(), loads.end(), [&](const Load& l) { return l.unitId == unitId; }));
  }
  void notify(engine::AppState state) {
    // Loops over a copy, because a handler may subscribe or unsubscribe and so change appState
    // during the loop. A handler removed meanwhile is still called in this round.
    for (const auto& [token, handler] : std::vector(appState)) handler(state);
  }

  InitHandler init;
  std::shared_ptr<FakeBanner> banner;
  std::vector<Load> loads;  // waiting, oldest first
  std::vector<std::pair<int, AppStateHandler>> appState;
  int lastToken = 0;

 private:
  // Searches from the front, and load() appends, so the oldest match wins: of the units r, i, r,
  // taking r leaves i, r. With no match it throws, which stops a test that expects a load nobody
  // asked for.
  Load take(const std::string& unitId) {
    auto it = std::find_if(loads.begin(), loads.end(), [&](const Load& l) { return l.unitId == unitId; });
    if (it == loads.end()) throw std::logic_error("no load waiting for " + unitId);
    Load load = std::move(*it);
    loads.erase(it);
    return load;
  }
};
