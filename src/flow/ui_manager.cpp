#include "flow/ui_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "flow/globel_event_system.h"
#include "flow/level.h"
#include "flow/player_pref_manager.h"
#include "flow/reference_manager.h"
#include "flow/scene_index.h"
#include "flow/sound_manger.h"
#include "platform/core/world.h"
#include "platform/tween/tweens.h"
#include "services/analytics_mediator.h"
#include "services/firebase_connection.h"
#include "services/mediation_manager.h"

namespace {

// Stored values come from outside: sums saturate instead of overflowing.
int addClamped(int value, std::int64_t amount) {
  const std::int64_t sum = std::int64_t{value} + amount;
  return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max()));
}

GlobelEventSystem* hub() {
  ReferenceManager* registry = ReferenceManager::Instance.get();
  return registry ? registry->GlobelEventSystem.get() : nullptr;
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

void write(const engine::Ref<engine::Text>& label, int value) {
  if (label) label->text = std::to_string(value);
}

}  // namespace

const std::array<UiManager::DeveloperCommand, 5> UiManager::DeveloperCommands = {{
    {"Show Main Menu", &UiManager::ShowMainMenu},
    {"Show Game Menu", &UiManager::ShowInGameUi},
    {"Show Level Complete Menu", &UiManager::ShowLevelCompleteMenu},
    {"Show Level Fail Menu", &UiManager::ShowLevelFailMenu},
    {"Show Setting", &UiManager::Setting},
}};

void UiManager::onCreate() {
  if (!Instance) Instance = this;
  if (!LevelScreens::Instance) LevelScreens::Instance = this;
}

void UiManager::start() {
  if (MediationManager* ads = MediationManager::instance.get()) ads->ShowBannerAd();
  DisableAllPanels();
  if (GlobelEventSystem* events = hub())
    events->OnMissionComplete.subscribe<&UiManager::ShowLevelCompleteMenu>(*this);
  ShowInGameUi();
}

void UiManager::ShowInGameUi() {
  write(Level_Text, PlayerPrefManager::GetLevel());
  showLabels();
  setActive(InGameUi, true);
}

void UiManager::OnStartGame() {
  GA_FB_Start(PlayerPrefManager::GetLevel());
  if (GlobelEventSystem* events = hub()) events->MissionStarted();
}

void UiManager::ShowLevelCompleteMenu() {
  if (completed_) return;
  completed_ = true;
  const int level = PlayerPrefManager::GetLevel();
  GA_FB_Pass(level);
  if (level > 2)
    engine::Tweens::of(world()).delayedCall(*this, kInterstitialDelay, [] {
      if (MediationManager* ads = MediationManager::instance.get()) ads->ShowInteresAd();
    });
  PlayerPrefManager::SetLevel(addClamped(level, 1));
  PlayerPrefManager::Save();
  setActive(InGameUi, false);
  play(&SoundManger::Win_sound);
  setActive(LvlCompleteMenu, true);
}

void UiManager::MultiplyReward(int multiplyer) {
  ReferenceManager* registry = ReferenceManager::Instance.get();
  const Level* level = registry ? registry->level.get() : nullptr;
  if (!level) {
    world().log().error("no level layout is placed: no reward to multiply");
    return;
  }
  const std::int64_t m = multiplyer;
  PlayerPrefManager::SetCash(addClamped(PlayerPrefManager::GetCash(), m * level->Current_Level_CashReward));
  PlayerPrefManager::SetDiamond(
      addClamped(PlayerPrefManager::GetDiamond(), m * level->Current_Level_DiamondReward));
  PlayerPrefManager::SetGift(addClamped(PlayerPrefManager::GetGift(), m * level->Current_Level_GiftReward));
  PlayerPrefManager::Save();
  showLabels();
}

void UiManager::Next() {
  CashAnimation();
  engine::Tweens::of(world()).delayedCall(*this, kLeaveDelay, [this] { leaveLevel(); });
}

void UiManager::leaveLevel() {
  const int level = PlayerPrefManager::GetLevel();
  if (level == 5 || level % 10 == 0) {
    play(&SoundManger::Lvl_up);
    ShowBounesLevel();
  } else {
    world().loadScene(kMainMenuScene);
  }
}

void UiManager::ShowNewGun() {
  DisableAllPanels();
  play(&SoundManger::Lvl_up);
  setActive(NewGunPanel, true);
}

void UiManager::ShowBounesLevel() {
  DisableAllPanels();
  setActive(BonusePanel, true);
}

void UiManager::PlayBonusLevel() { world().loadScene(kBonusScene); }

void UiManager::CashAnimation() {
  play(&SoundManger::Cash_Add);
  setActive(Cash_Animation, true);
}

void UiManager::GA_FB_Start(int level) {
  if (AnalyticsMediator* game = AnalyticsMediator::instance.get())
    game->LogGA_Event("LevelStart" + std::to_string(level), static_cast<float>(level));
  if (FirebaseConnection* app = FirebaseConnection::instance.get()) app->LevelStarted(level);
}

void UiManager::GA_FB_Pass(int level) {
  if (AnalyticsMediator* game = AnalyticsMediator::instance.get())
    game->LogGA_Event("LevelComplete" + std::to_string(level), static_cast<float>(level));
  if (FirebaseConnection* app = FirebaseConnection::instance.get()) app->LevelComplete(level);
}

void UiManager::DisableAllPanels() {
  for (const engine::Ref<engine::GameObject>& panel : GameScreens) setActive(panel, false);
}

void UiManager::ShowBalance(Balance balance, int value) {
  write(balance == Balance::Cash ? Cash_txt : Diamond_txt, value);
}

void UiManager::showLabels() {
  write(Cash_txt, PlayerPrefManager::GetCash());
  write(Diamond_txt, PlayerPrefManager::GetDiamond());
}

void UiManager::play(engine::Ref<engine::SoundSource> SoundManger::*sound) const {
  ReferenceManager* registry = ReferenceManager::Instance.get();
  SoundManger* sounds = registry ? registry->sound_Manger.get() : nullptr;
  if (!sounds) return;
  if (engine::SoundSource* source = (sounds->*sound).get()) source->play();
}

void UiManager::visitRefs(engine::RefVisitor& visit) {
  visit(GameScreens);
  visit(InGameUi);
  visit(LvlCompleteMenu);
  visit(BonusePanel);
  visit(NewGunPanel);
  visit(Cash_Animation);
  visit(Level_Text);
  visit(Cash_txt);
  visit(Diamond_txt);
}
