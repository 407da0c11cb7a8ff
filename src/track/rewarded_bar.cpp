#include "track/rewarded_bar.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "flow/level.h"
#include "flow/player_pref_manager.h"
#include "flow/reference_manager.h"
#include "flow/ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider_2d.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/text.h"
#include "services/mediation_manager.h"
#include "track/saturating.h"
#include "track/scale_pulse.h"
#include "track/track_cues.h"

namespace {
constexpr int kDiamondPrice = 10;

void write(const engine::Ref<engine::Text>& label, std::string text) {
  if (engine::Text* l = label.get()) l->text = std::move(text);
}

int readBack(const engine::Ref<engine::Text>& label) {
  const engine::Text* l = label.get();
  if (!l) return 0;
  int value = 0;
  std::from_chars(l->text.data(), l->text.data() + l->text.size(), value);
  return value;
}

std::string extra(int multiple, int base) {
  return "+" + std::to_string(static_cast<std::int64_t>(multiple) * base - base);
}

// The zone's multiplier, or 0 for a part of the bar that is no zone.
int zoneMultiple(const engine::GameObject& zone) {
  if (zone.compareTag("2X")) return 2;
  if (zone.compareTag("4X")) return 4;
  if (zone.compareTag("8X")) return 8;
  return 0;
}
}  // namespace

void RewardedBar::start() {
  const ReferenceManager* registry = ReferenceManager::Instance.get();
  if (const Level* level = registry ? registry->level.get() : nullptr) {
    write(Gift_txt, std::to_string(level->Current_Level_GiftReward));
    write(Diamond_txt, std::to_string(level->Current_Level_DiamondReward));
    write(Cash_txt, std::to_string(level->Current_Level_CashReward));
  }
  if (auto* swing = gameObject().getComponent<engine::TweenAnimation>()) swing->play();
}

void RewardedBar::onTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject& zone = other.gameObject();
  if (const int m = zoneMultiple(zone)) {
    if (m == 2) VibrateDevice();
    world().log().info(std::to_string(m) + "X");
    multiple = m;
    if (engine::GameObject* mark = zone.child(0))
      PulseScale(*mark, {1.3f, 0.14f, engine::Ease::OutSine}, {1.0f, 0.14f, engine::Ease::InSine});
  }
  Show_texts();
}

void RewardedBar::Show_texts() {
  cash = readBack(Cash_txt);
  diamonds = readBack(Diamond_txt);
  gifts = readBack(Gift_txt);
  SetText(multiple);
}

void RewardedBar::SetText(int m) {
  write(Gift_txt_m, extra(m, gifts));
  write(Cash_txt_m, extra(m, cash));
  write(Diamond_txt_m, extra(m, diamonds));
}

void RewardedBar::VibrateDevice() { PlayCue(&SoundManger::Tik_sound); }

void RewardedBar::ByAd() {
  MediationManager* ads = MediationManager::instance.get();
  if (stopped_ || !ads) return;
  engine::Ref<RewardedBar> self = this;
  ads->ShowRewardedAd([self] {
    if (!self || self->stopped_) return;
    self->StopNeedle();
    self->moveOn();
  });
}

void RewardedBar::ByDiamond() {
  if (stopped_ || PlayerPrefManager::GetDiamond() < kDiamondPrice) return;
  StopNeedle();
  PlayerPrefManager::SetDiamond(SaturatingAdd(PlayerPrefManager::GetDiamond(), -kDiamondPrice));
  PlayerPrefManager::Save();
  moveOn();
}

void RewardedBar::StopNeedle() {
  stopped_ = true;
  if (auto* swing = gameObject().getComponent<engine::TweenAnimation>()) swing->kill();
  if (UiManager* screens = UiManager::Instance.get()) screens->MultiplyReward(multiple);
}

void RewardedBar::moveOn() {
  if (UiManager* screens = UiManager::Instance.get()) screens->Next();
}

void RewardedBar::visitRefs(engine::RefVisitor& visit) {
  visit(Gift_txt);
  visit(Cash_txt);
  visit(Diamond_txt);
  visit(Gift_txt_m);
  visit(Cash_txt_m);
  visit(Diamond_txt_m);
}
