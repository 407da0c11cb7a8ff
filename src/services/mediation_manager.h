#pragma once
// The ad manager: loads every ad once when first enabled, keeps one loaded ad
// per slot, shows ads on request, reloads a slot after its ad has been shown,
// and hands the reward of a rewarded ad to the caller through a completion
// action. Every step and every ad event is written to the log.
//
// Rules
//  - The first manager becomes `instance` and survives scene loads.
//  - A completion action runs at most once, on the main thread, 0.15 s of real
//    time after the viewer earns the reward of the ad shown for that very
//    request; never when no ad could be shown, and never after the scene of
//    its caller has gone (a scene load drops the pending action).
//  - App-open ads older than kTimeout (by the latest app-open load) are not shown.
//  - While a rewarded ad is on screen, or its reward is on the way, a new
//    rewarded request changes nothing: the watched ad pays what asked for it.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/ad_network.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/world.h"
#include "services/tuning.h"

class MediationManager : public engine::Behaviour<MediationManager>, public engine::System {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static inline engine::Ref<MediationManager> instance;  // the manager the game calls
  static constexpr std::chrono::hours kTimeout{4};       // app-open ads expire after this

  std::function<void()> pendingReward;           // pending completion of the last rewarded request
  engine::Ref<engine::GameObject> appOpenPanel;  // covers the screen while an app-open ad comes up
  std::string adaptiveBannerAdUnitId = AdUnitIds{}.adaptiveBannerAdUnitId;
  std::string interstitialAdUnitId = AdUnitIds{}.interstitialAdUnitId;
  std::string rewardedAdUnitId = AdUnitIds{}.rewardedAdUnitId;
  std::string appOpenAdUnitId1 = AdUnitIds{}.appOpenAdUnitId1;
  std::string appOpenAdUnitId2 = AdUnitIds{}.appOpenAdUnitId2;
  std::string appOpenAdUnitId3 = AdUnitIds{}.appOpenAdUnitId3;
  std::function<TimePoint()> clockNow = std::chrono::system_clock::now;  // local date and time

  std::shared_ptr<engine::BannerView> bannerView;
  std::shared_ptr<engine::FullScreenAd> interstitialAd;
  std::shared_ptr<engine::FullScreenAd> rewardedAd;
  std::shared_ptr<engine::FullScreenAd> appOpenAd1;
  std::shared_ptr<engine::FullScreenAd> appOpenAd2;
  std::shared_ptr<engine::FullScreenAd> appOpenAd3;
  TimePoint expireTime{};  // no app-open ad is shown from then on

  void showBannerAd();                                                     // shows the banner view, if there is one
  void hideBannerAd();                                                     // hides the banner view, if there is one
  void showInterstitialAd();                                               // shows the interstitial or loads a new one
  void showRewardedAd(std::function<void()> action);                       // action runs once the reward is earned
  void allRewardedAdsSucceeded();                                          // runs the pending Action, then clears it
  bool rewardedAdBusy() const { return rewardedOnScreen_ || rewardDue_; }  // shown, or its reward on the way
  bool rewardedAdReady() const;                                            // a rewarded request now would show an ad
  void useUnitIds(const AdUnitIds& ids);                                   // the six identifiers from the tuning

  void onCreate() override;
  void onEnable() override;
  void onDestroy() override;
  void visitRefs(engine::RefVisitor& visit) override;
  void sceneUnloading() override;  // the pending action belongs to the scene that goes

 private:
  engine::AdNetwork* network() const;
  engine::Log& log() const;
  void loadBannerAd();
  void loadInterstitialAd();
  void loadRewardedAd();
  void loadAppOpenAd(int slot);
  void dropHeld(std::shared_ptr<engine::FullScreenAd>& held, const char* destroying);
  void load(engine::AdKind kind, const std::string& unitId,
            void (MediationManager::*keep)(std::shared_ptr<engine::FullScreenAd>, int), int slot);
  void keepInterstitial(std::shared_ptr<engine::FullScreenAd> ad, int);
  void keepRewarded(std::shared_ptr<engine::FullScreenAd> ad, int);
  void keepAppOpen(std::shared_ptr<engine::FullScreenAd> ad, int slot);
  engine::AdEvents eventsFor(const std::shared_ptr<engine::FullScreenAd>& ad, std::function<void()> opened,
                             std::function<void()> closed, std::function<void()> failedToOpen);
  engine::BannerEvents bannerEvents();
  void onRewardEarned(std::uint64_t request, const engine::AdReward& reward);
  void onAppStateChanged(engine::AppState state);
  void showAppOpenAd();
  std::shared_ptr<engine::FullScreenAd>& appOpenSlot(int slot);
  const std::string& appOpenUnit(int slot) const;
  void setPanel(bool visible);

  bool enabledOnce_ = false;
  int appStateToken_ = 0;
  std::uint64_t rewardRequest_ = 0;  // numbers the rewarded requests; a reward pays only the latest
  bool rewardedOnScreen_ = false;    // from the show to the close (or the failure to open)
  bool rewardDue_ = false;           // earned; the action runs kRewardDelay later
};
