/*
 * Takes a level from its start through completion to the screen or scene that follows, switching
 * panels and storing progress on the way. The start step subscribes to the hub's completion event,
 * whose callback raises and saves the level before opening the reward panel. From there
 * multiplyReward adds to the stored balances, and next leaves after a delay, choosing the
 * destination by the level already raised. The hub, ads, analytics and sounds are looked up at the
 * moment of use and skipped when absent, while a missing level layout is logged.
 */
#include "flow/ui_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "hubs/global_event_system.h"
#include "hubs/level.h"
#include "hubs/player_pref_manager.h"
#include "hubs/reference_manager.h"
#include "hubs/scene_index.h"
#include "hubs/sound_manager.h"
#include "platform/core/world.h"
#include "platform/tween/tweens.h"
#include "services/analytics_connection.h"
#include "services/analytics_mediator.h"
#include "services/mediation_manager.h"

namespace {

// Stored values come from outside: sums saturate instead of overflowing.
int addClamped(int value, std::int64_t amount) {
  // Widening before the addition keeps the sum exact until it is cut: 2147483600 + 100 gives
  // 2147483647 instead of wrapping to a negative balance.
  const std::int64_t sum = std::int64_t{value} + amount;
  return static_cast<int>(
      std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

GlobalEventSystem* hub() {
  ReferenceManager* registry = ReferenceManager::instance.get();
  return registry ? registry->globalEventSystem.get() : nullptr;
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

void write(const engine::Ref<engine::Text>& label, int value) {
  if (label) label->text = std::to_string(value);
}

}  // namespace

// A null entry has a label but no operation, so a caller must test run before calling through it.
const std::array<UiManager::DeveloperCommand, 5> UiManager::DeveloperCommands = {{
    {"Show Main Menu", nullptr},
    {"Show Game Menu", &UiManager::showInGameUi},
    {"Show Level Complete Menu", &UiManager::showLevelCompleteMenu},
    {"Show Level Fail Menu", nullptr},
    {"Show Setting", nullptr},
}};

void UiManager::onCreate() {
  // Both registrations are filled only while empty, so a manager created later does not displace
  // one still registered.
  if (!instance) instance = this;
  if (!LevelScreens::instance) LevelScreens::instance = this;
}

void UiManager::start() {
  if (MediationManager* ads = MediationManager::instance.get()) ads->showBannerAd();
  // Hiding comes first: showInGameUi then turns its panel on, even if that panel is also listed in
  // gameScreens.
  disableAllPanels();
  if (GlobalEventSystem* events = hub()) events->onMissionComplete.subscribe<&UiManager::showLevelCompleteMenu>(*this);
  showInGameUi();
}

void UiManager::showInGameUi() {
  write(levelText, PlayerPrefManager::getLevel());
  showLabels();
  setActive(inGameUi, true);
}

void UiManager::onStartGame() {
  reportLevelStart(PlayerPrefManager::getLevel());
  if (GlobalEventSystem* events = hub()) events->missionStarted();
}

void UiManager::showLevelCompleteMenu() {
  // A second completion would report again, raise the stored level twice and schedule another
  // interstitial. Nothing here clears the flag, so one manager completes one level.
  if (completed_) return;
  completed_ = true;
  // Read before the raise below, so the report and the interstitial test use the level just
  // finished.
  const int level = PlayerPrefManager::getLevel();
  reportLevelPass(level);
  if (level > 2)
    engine::Tweens::of(world()).delayedCall(*this, kInterstitialDelay, [] {
      // The ad manager is looked up when the delay ends, not when the call is scheduled.
      if (MediationManager* ads = MediationManager::instance.get()) ads->showInterstitialAd();
    });
  PlayerPrefManager::setLevel(std::min(addClamped(level, 1), PlayerPrefManager::kHighestLevel));  // never past the top
  PlayerPrefManager::save();
  setActive(inGameUi, false);
  play(&SoundManager::winSound);
  setActive(levelCompleteMenu, true);
}

void UiManager::multiplyReward(int multiplier) {
  ReferenceManager* registry = ReferenceManager::instance.get();
  const Level* level = registry ? registry->level.get() : nullptr;
  // Without a layout the reward is unknown, so balances, labels and the save are all left alone.
  if (!level) {
    world().log().error("no level layout is placed: no reward to multiply");
    return;
  }
  // The 64-bit multiplier makes each product 64-bit before addClamped cuts the sum. With 100 cash,
  // a reward of 50 and a multiplier of 3, the stored cash becomes 250.
  const std::int64_t m = multiplier;
  PlayerPrefManager::setCash(addClamped(PlayerPrefManager::getCash(), m * level->currentLevelCashReward));
  PlayerPrefManager::setDiamond(addClamped(PlayerPrefManager::getDiamond(), m * level->currentLevelDiamondReward));
  PlayerPrefManager::setGift(addClamped(PlayerPrefManager::getGift(), m * level->currentLevelGiftReward));
  PlayerPrefManager::save();
  showLabels();
}

void UiManager::next() {
  playCashAnimation();
  engine::Tweens::of(world()).delayedCall(*this, kLeaveDelay, [this] { leaveLevel(); });
}

void UiManager::leaveLevel() {
  // Completion has already raised this number: finishing level 4 stores 5 and finishing level 9
  // stores 10, and both lead to the bonus offer, while finishing level 5 stores 6 and leads to the
  // main menu.
  const int level = PlayerPrefManager::getLevel();
  if (level == 5 || level % 10 == 0) {
    play(&SoundManager::levelUpSound);
    showBonusLevel();
  } else {
    world().loadScene(kMainMenuScene);
  }
}

void UiManager::showNewGun() {
  disableAllPanels();
  play(&SoundManager::levelUpSound);
  setActive(newGunPanel, true);
}

void UiManager::showBonusLevel() {
  disableAllPanels();
  setActive(bonusPanel, true);
}

void UiManager::playBonusLevel() { world().loadScene(kBonusScene); }

void UiManager::playCashAnimation() {
  play(&SoundManager::cashAdd);
  setActive(cashAnimation, true);
}

void UiManager::reportLevelStart(int level) {
  if (AnalyticsMediator* game = AnalyticsMediator::instance.get())
    game->logAnalyticsEvent("LevelStart" + std::to_string(level), static_cast<float>(level));
  if (AnalyticsConnection* app = AnalyticsConnection::instance.get()) app->levelStarted(level);
}

void UiManager::reportLevelPass(int level) {
  if (AnalyticsMediator* game = AnalyticsMediator::instance.get())
    game->logAnalyticsEvent("LevelComplete" + std::to_string(level), static_cast<float>(level));
  if (AnalyticsConnection* app = AnalyticsConnection::instance.get()) app->levelComplete(level);
}

void UiManager::disableAllPanels() {
  // Only listed panels are hidden; one left out of gameScreens stays as it was.
  for (const engine::Ref<engine::GameObject>& panel : gameScreens) setActive(panel, false);
}

void UiManager::showBalance(Balance balance, int value) {
  write(balance == Balance::Cash ? cashText : diamondText, value);
}

void UiManager::showLabels() {
  write(cashText, PlayerPrefManager::getCash());
  write(diamondText, PlayerPrefManager::getDiamond());
}

// The caller names a SoundManager field rather than a source, so the source is fetched from the
// current sound manager on each call. A missing registry, manager or source means silence.
void UiManager::play(engine::Ref<engine::SoundSource> SoundManager::*sound) const {
  ReferenceManager* registry = ReferenceManager::instance.get();
  SoundManager* sounds = registry ? registry->soundManager.get() : nullptr;
  if (!sounds) return;
  if (engine::SoundSource* source = (sounds->*sound).get()) source->play();
}

void UiManager::visitRefs(engine::RefVisitor& visit) {
  visit(gameScreens);
  visit(inGameUi);
  visit(levelCompleteMenu);
  visit(bonusPanel);
  visit(newGunPanel);
  visit(cashAnimation);
  visit(levelText);
  visit(cashText);
  visit(diamondText);
}
