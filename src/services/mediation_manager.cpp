/*
 * Loads, shows and replaces the game's ads: one banner, one interstitial, one rewarded ad and
 * three app-open slots. The first enable asks for all of them; each full-screen ad that arrives is
 * stored by its keep method with handlers that ask for a successor when it closes. Rewards are
 * paid a moment after they are earned, and only if the request that earned them is still the
 * newest. Coming to the foreground raises a cover panel and then shows the first usable app-open
 * ad. Network callbacks can come after the manager is gone, so they hold a Ref and test it.
 */
#include "services/mediation_manager.h"

#include <sstream>
#include <utility>

#include "platform/tween/tweens.h"

namespace {

constexpr float kRewardDelay = 0.15f;  // real seconds from the reward to the completion action
constexpr float kAppOpenCover = 1.0f;  // real seconds the cover panel shows before the ad

// How each kind of ad names itself in the log.
struct AdTexts {
  const char* name;
  // Ends in a separator because the ad's response info is appended directly.
  const char* loaded;
  // Logged when a load reports neither an ad nor an error.
  const char* unexpected;
};

const AdTexts& textsFor(engine::AdKind kind) {
  static const AdTexts banner{"Banner view", "Banner view loaded an ad with response : ", ""};
  static const AdTexts interstitial{"Interstitial ad", "Interstitial ad loaded with response : ",
                                    "Unexpected error: Interstitial load event fired with null ad and null error."};
  static const AdTexts rewarded{"Rewarded ad", "Rewarded ad loaded with response : ",
                                "Unexpected error: Rewarded load event fired with null ad and null error."};
  static const AdTexts appOpen{"App open ad", "App open ad loaded with response : ",
                               "Unexpected error: App open ad load event fired with  null ad and null error."};
  switch (kind) {
    case engine::AdKind::Banner:
      return banner;
    case engine::AdKind::Interstitial:
      return interstitial;
    case engine::AdKind::Rewarded:
      return rewarded;
    case engine::AdKind::AppOpen:
      return appOpen;
  }
  // Reached only by a value outside the listed kinds; it still yields usable texts.
  return banner;
}

// `rest` brings its own leading space: Interstitial with " was clicked." gives "Interstitial ad
// was clicked."
std::string line(engine::AdKind kind, const char* rest) { return std::string(textsFor(kind).name) + rest; }

std::string paidLine(engine::AdKind kind, const engine::AdValue& paid) {
  return line(kind, " paid ") + std::to_string(paid.value) + " " + paid.currency + ".";
}

// std::to_string would print 1 as 1.000000. The stream keeps six significant digits, so 1234567
// comes out as 1.23457e+06.
std::string amountText(double amount) {
  std::ostringstream out;
  out << amount;  // 1 prints as 1, 2.5 as 2.5
  return out.str();
}

}  // namespace

// ---- requests from the game -------------------------------------------------

void MediationManager::showBannerAd() {
  // The view exists only after loadBannerAd has found a network; until then showing and hiding do
  // nothing.
  if (!bannerView) return;
  log().debug("Showing banner view.");
  bannerView->show();
}

void MediationManager::hideBannerAd() {
  if (!bannerView) return;
  log().debug("Hiding banner view.");
  bannerView->hide();
}

void MediationManager::showInterstitialAd() {
  if (interstitialAd && interstitialAd->canShow()) {
    log().debug("Showing interstitial ad.");
    interstitialAd->show();
    return;
  }
  log().error("Interstitial ad is not ready yet.");
  // The failed request is not remembered: the ad loaded here waits for the next call. Repeated
  // calls can put several loads in flight, which keepInterstitial sorts out.
  loadInterstitialAd();
}

void MediationManager::showRewardedAd(std::function<void()> action) {
  if (rewardedAdBusy()) return;  // a press under the ad on screen must not take its reward
  pendingReward = std::move(action);
  // Each accepted request gets a new number, which its reward carries along. With request 7 on
  // screen, anything that raises the counter to 8 makes the late payout of 7 fail its comparison.
  const std::uint64_t request = ++rewardRequest_;
  if (!rewardedAd || !rewardedAd->canShow()) {
    log().error("Rewarded ad is not ready yet.");
    // No ad is shown for this request, and the load does not resume it. Its action stays in
    // pendingReward until a newer request replaces it or the scene unloads.
    loadRewardedAd();
    return;
  }
  log().debug("Showing rewarded ad.");
  // Set before show(), so that a failure reported from inside that call can clear it; set
  // afterwards, it would stay true with no ad on screen.
  rewardedOnScreen_ = true;
  engine::Ref<MediationManager> self(this);
  rewardedAd->show([self, request](const engine::AdReward& reward) {
    if (MediationManager* manager = self.get()) manager->onRewardEarned(request, reward);
  });
}

bool MediationManager::rewardedAdReady() const { return !rewardedAdBusy() && rewardedAd && rewardedAd->canShow(); }

// Takes the waiting action out and runs it, so a second call without a new request does nothing.
void MediationManager::allRewardedAdsSucceeded() {
  std::function<void()> action = std::move(pendingReward);
  pendingReward = nullptr;  // cleared first: the action may make a new request
  if (action) action();
}

// Full-screen ids are read at each load, so they must be set before the first one. The banner's id
// is used only when its view is created.
void MediationManager::useUnitIds(const AdUnitIds& ids) {
  adaptiveBannerAdUnitId = ids.adaptiveBannerAdUnitId;
  interstitialAdUnitId = ids.interstitialAdUnitId;
  rewardedAdUnitId = ids.rewardedAdUnitId;
  appOpenAdUnitId1 = ids.appOpenAdUnitId1;
  appOpenAdUnitId2 = ids.appOpenAdUnitId2;
  appOpenAdUnitId3 = ids.appOpenAdUnitId3;
}

void MediationManager::onRewardEarned(std::uint64_t request, const engine::AdReward& reward) {
  log().debug("Rewarded ad granted a reward: " + amountText(reward.amount) + " " + reward.type);
  // Covers the gap between the reward and the payout, during which the ad may already have closed
  // and cleared rewardedOnScreen_.
  rewardDue_ = true;
  // Paid under the card, where the game is paused; what the payout sets going waits for the card to close.
  engine::Tweens::of(world())
      .delayedCall(*this, kRewardDelay,
                   [this, request] {
                     rewardDue_ = false;
                     if (request == rewardRequest_) allRewardedAdsSucceeded();  // no newer request took over
                   })
      .setRunsWhilePaused();
}

// ---- lifecycle --------------------------------------------------------------

void MediationManager::onCreate() {
  // Done for later managers too, before the instance test, because onDestroy removes every manager
  // from the systems.
  world().addSystem(*this);
  if (instance) return;  // a later manager stays and runs its own ads
  instance = this;
  world().keepAcrossLoads(gameObject());
}

void MediationManager::onEnable() {
  // Switching the object off and on again must neither request a second set of ads nor subscribe
  // to the app state twice. The flag is set before the network test, so a manager enabled without
  // a network does not try again.
  if (enabledOnce_) return;
  enabledOnce_ = true;
  engine::AdNetwork* ads = network();
  if (!ads) {
    log().error("No ad network is available; no ads are shown.");
    return;
  }
  loadBannerAd();
  loadInterstitialAd();
  loadRewardedAd();
  for (int slot = 1; slot <= 3; ++slot) loadAppOpenAd(slot);
  engine::Ref<MediationManager> self(this);
  appStateToken_ = ads->subscribeAppState([self](engine::AppState state) {
    if (MediationManager* manager = self.get()) manager->onAppStateChanged(state);
  });
}

void MediationManager::onDestroy() {
  world().removeSystem(*this);
  // The network may be missing here, and a zero token means that onEnable never subscribed.
  engine::AdNetwork* ads = network();
  if (ads && appStateToken_) ads->unsubscribeAppState(appStateToken_);
  // Its ads go with it: nothing could hide its banner or show its ads any more.
  if (bannerView) bannerView->destroy();
  for (auto* ad : {&interstitialAd, &rewardedAd, &appOpenAd1, &appOpenAd2, &appOpenAd3})
    if (*ad) (*ad)->destroy();
}

void MediationManager::visitRefs(engine::RefVisitor& visit) { visit(appOpenPanel); }

// An action from the scene being left must not run in the next one. Raising the counter also
// disarms a payout already waiting out its delay, since its number no longer matches.
void MediationManager::sceneUnloading() {
  pendingReward = nullptr;
  ++rewardRequest_;
}

engine::AdNetwork* MediationManager::network() const { return world().findService<engine::AdNetwork>(); }

engine::Log& MediationManager::log() const { return world().log(); }

// ---- loading ----------------------------------------------------------------

void MediationManager::loadBannerAd() {
  engine::AdNetwork* ads = network();
  if (!ads) return;
  // The view is created once and reused; later calls only load a new ad into it. Its events are
  // set before the load so that the first result is reported too.
  if (!bannerView) {
    log().debug("Creating banner view.");
    bannerView = ads->createBanner(adaptiveBannerAdUnitId, ads->adaptiveBannerSize(), engine::BannerPosition::Bottom);
    bannerView->setEvents(bannerEvents());
    log().debug("Banner view created.");
  }
  log().debug("Loading banner ad.");
  bannerView->load();
}

void MediationManager::loadInterstitialAd() {
  // The old ad goes before the new one is requested, so the slot stays empty until the load
  // succeeds. The rewarded and app-open loads work the same way.
  dropHeld(interstitialAd, "Destroying interstitial ad.");
  log().debug("Loading interstitial ad.");
  load(engine::AdKind::Interstitial, interstitialAdUnitId, &MediationManager::keepInterstitial, 0);
}

void MediationManager::loadRewardedAd() {
  dropHeld(rewardedAd, "Destroying rewarded ad.");
  log().debug("Loading rewarded ad.");
  load(engine::AdKind::Rewarded, rewardedAdUnitId, &MediationManager::keepRewarded, 0);
}

void MediationManager::loadAppOpenAd(int slot) {
  dropHeld(appOpenSlot(slot), "Destroying app open ad.");
  static const char* const kLoading[] = {"Loading app open ad 1.", "Loading app open ad 2.", "Loading app open ad."};
  // `slot` must be 1 to 3, as it indexes this table directly: slot 3 reads entry 2.
  log().debug(kLoading[slot - 1]);
  load(engine::AdKind::AppOpen, appOpenUnit(slot), &MediationManager::keepAppOpen, slot);
}

// Takes the member itself by reference in order to empty it. destroy() is called explicitly
// because another holder, such as a delayed app-open show, may keep the object alive after the
// reset.
void MediationManager::dropHeld(std::shared_ptr<engine::FullScreenAd>& held, const char* destroying) {
  if (!held) return;
  log().debug(destroying);
  held->destroy();
  held.reset();
}

// The one path for full-screen loads. `keep` is the method that stores a successful ad, and `slot`
// is passed through to it; the kinds with a single slot pass 0 and ignore it. Without a network
// the call ends quietly.
void MediationManager::load(engine::AdKind kind, const std::string& unitId,
                            void (MediationManager::*keep)(std::shared_ptr<engine::FullScreenAd>, int), int slot) {
  engine::AdNetwork* ads = network();
  if (!ads) return;
  engine::Ref<MediationManager> self(this);
  ads->load(kind, unitId,
            [self, kind, keep, slot](std::shared_ptr<engine::FullScreenAd> ad, std::optional<engine::AdError> error) {
              MediationManager* manager = self.get();
              if (!manager) {
                // With the manager gone nobody else would take the ad, so it is destroyed here.
                if (ad) ad->destroy();
                return;
              }
              const AdTexts& texts = textsFor(kind);
              // The error is tested first; only a result without an error and with an ad reaches
              // `keep`.
              if (error) return manager->log().error(line(kind, " failed to load an ad with error : ") + error->text());
              if (!ad) return manager->log().error(texts.unexpected);
              manager->log().debug(texts.loaded + ad->responseInfo());
              (manager->*keep)(std::move(ad), slot);
            });
}

void MediationManager::keepInterstitial(std::shared_ptr<engine::FullScreenAd> ad, int) {
  if (interstitialAd) interstitialAd->destroy();  // two loads in flight: the later ad stays
  interstitialAd = std::move(ad);
  // The ad must already be in its member, because eventsFor reads its kind and keeps a weak
  // reference to it.
  interstitialAd->setEvents(eventsFor(
      interstitialAd, nullptr,
      [this] {
        log().debug("Interstitial ad full screen content closed.");
        // The clock is set to normal speed when the ad closes, before the next one is requested.
        world().clock().timeScale = 1.0f;
        loadInterstitialAd();
      },
      nullptr));
}

void MediationManager::keepRewarded(std::shared_ptr<engine::FullScreenAd> ad, int) {
  if (rewardedAd) rewardedAd->destroy();
  rewardedAd = std::move(ad);
  rewardedAd->setEvents(eventsFor(
      rewardedAd, nullptr,
      [this] {
        // Cleared before the reload, which drops the ad. The log line after the reload still uses
        // the captured `this`; that works because eventsFor holds the ad, and so this handler,
        // until it returns.
        rewardedOnScreen_ = false;
        loadRewardedAd();
        log().debug("Rewarded ad full screen content closed.");
      },
      [this] { rewardedOnScreen_ = false; }));
}

void MediationManager::keepAppOpen(std::shared_ptr<engine::FullScreenAd> ad, int slot) {
  std::shared_ptr<engine::FullScreenAd>& held = appOpenSlot(slot);
  if (held) held->destroy();
  held = std::move(ad);
  expireTime = clockNow() + kTimeout;
  // Slot 2 lifts the cover as its ad opens, slots 1 and 3 once theirs closes.
  held->setEvents(eventsFor(
      held, slot == 2 ? std::function<void()>([this] { setPanel(false); }) : nullptr,
      [this, slot] {
        log().debug("App open ad full screen content closed.");
        if (slot != 2) setPanel(false);
        loadAppOpenAd(slot);
      },
      [this] { setPanel(false); }));  // an ad that cannot open would leave the cover up for good
}

// ---- events -----------------------------------------------------------------

// The handlers run only while this manager lives: the ads die with it (onDestroy).
engine::AdEvents MediationManager::eventsFor(const std::shared_ptr<engine::FullScreenAd>& ad,
                                             std::function<void()> opened, std::function<void()> closed,
                                             std::function<void()> failedToOpen) {
  // Kind is copied out so that the handlers can name the ad without holding it. `opened` and
  // `failedToOpen` may be empty and are tested; `closed` is called untested, so every caller must
  // supply one.
  const engine::AdKind kind = ad->kind();
  engine::AdEvents events;
  events.paid = [this, kind](const engine::AdValue& paid) { log().debug(paidLine(kind, paid)); };
  events.impression = [this, kind] { log().debug(line(kind, " recorded an impression.")); };
  events.clicked = [this, kind] { log().debug(line(kind, " was clicked.")); };
  events.opened = [this, kind, opened = std::move(opened)] {
    log().debug(line(kind, " full screen content opened."));
    if (opened) opened();
  };
  // The close reloads the slot, which lets go of this very ad and of the handler
  // that is running; the ad is held until the handler returns.
  events.closed = [weak = std::weak_ptr<engine::FullScreenAd>(ad), closed = std::move(closed)] {
    const std::shared_ptr<engine::FullScreenAd> held = weak.lock();
    closed();
  };
  events.failedToOpen = [this, kind, failedToOpen = std::move(failedToOpen)](const engine::AdError& error) {
    log().error(line(kind, " failed to open full screen content with error : ") + error.text());
    if (failedToOpen) failedToOpen();
  };
  return events;
}

engine::BannerEvents MediationManager::bannerEvents() {
  // The lambdas use this constant without capturing it, which is allowed because it is constexpr
  // and passed by value.
  constexpr engine::AdKind kind = engine::AdKind::Banner;
  engine::BannerEvents events;
  events.loaded = [this] { log().debug(textsFor(engine::AdKind::Banner).loaded + bannerView->responseInfo()); };
  events.loadFailed = [this](const engine::AdError& error) {
    log().error(line(kind, " failed to load an ad with error : ") + error.text());
  };
  events.paid = [this](const engine::AdValue& paid) { log().debug(paidLine(kind, paid)); };
  events.impression = [this] { log().debug(line(kind, " recorded an impression.")); };
  events.clicked = [this] { log().debug(line(kind, " was clicked.")); };
  events.opened = [this] { log().debug(line(kind, " full screen content opened.")); };
  events.closed = [this] { log().debug(line(kind, " full screen content closed.")); };
  return events;
}

// ---- app-open ads -----------------------------------------------------------

void MediationManager::onAppStateChanged(engine::AppState state) {
  log().debug(std::string("App State changed to : ") + engine::appStateName(state));
  if (state == engine::AppState::Foreground) showAppOpenAd();
}

void MediationManager::showAppOpenAd() {
  int chosen = 0;
  // The lowest usable slot wins, and the loop ends once one is chosen: with slot 1 empty and slot
  // 2 ready, slot 3 is not looked at.
  for (int slot = 1; slot <= 3 && !chosen; ++slot) {
    const std::shared_ptr<engine::FullScreenAd>& ad = appOpenSlot(slot);
    if (ad && ad->canShow() && clockNow() < expireTime) chosen = slot;
  }
  if (!chosen) {
    log().error("App open ad is not ready yet.");
    return;
  }
  log().debug("Showing app open ad.");
  // The cover goes up only after an ad has been chosen; from here on every path must take it down
  // again, through the ad's handlers or the fallback below.
  setPanel(true);
  engine::Tweens::of(world())
      .delayedCall(*this, kAppOpenCover,
                   [this, ad = appOpenSlot(chosen)] {
                     if (ad->canShow()) return ad->show();
                     setPanel(false);  // the ad went while the cover was up
                   })
      .setRunsWhilePaused();  // the game is paused under the cover
}

// Returns the member by reference so that callers can store into it or clear it. Any number other
// than 1 or 2 means the third slot, here and in appOpenUnit.
std::shared_ptr<engine::FullScreenAd>& MediationManager::appOpenSlot(int slot) {
  return slot == 1 ? appOpenAd1 : slot == 2 ? appOpenAd2 : appOpenAd3;
}

const std::string& MediationManager::appOpenUnit(int slot) const {
  return slot == 1 ? appOpenAdUnitId1 : slot == 2 ? appOpenAdUnitId2 : appOpenAdUnitId3;
}

// Does nothing when no panel was set or it no longer exists, so ads also work without a cover.
void MediationManager::setPanel(bool visible) {
  if (engine::GameObject* panel = appOpenPanel.get()) panel->setActive(visible);
}
