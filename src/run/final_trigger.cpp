/*
 * Completes the mission when the player arrives and awards a new gun if the stored power-up level
 * equals the target. start works out that target, writes it on the label and colours the sprite
 * green for a match, red otherwise.
 */
#include "run/final_trigger.h"

#include <string>

#include "flow/player_pref_manager.h"
#include "flow/level_screens.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/world_text.h"
#include "run/mission.h"
#include "track/saturating.h"

namespace {
constexpr int kLevelsPerGun = 8;
}

void FinalTrigger::start() { SetFinalTrigger(); }

void FinalTrigger::SetFinalTrigger() {
  // Widened to 64 bits before multiplying, so a large stored number cannot overflow int. A last
  // new gun of 2 gives a target of 16.
  GunMAxValue = SaturatingAdd(0, static_cast<std::int64_t>(PlayerPrefManager::GetLastNewGun()) * kLevelsPerGun);
  if (engine::WorldText* label = text.get()) label->text = std::to_string(GunMAxValue);
  if (auto* sprite = gameObject().getComponent<engine::SpriteRenderer>())
    sprite->color = PlayerPrefManager::GetPowerUpLevel() == GunMAxValue ? engine::Vec4(0, 1, 0, 1)
                                                                         : engine::Vec4(1, 0, 0, 1);
}

void FinalTrigger::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  // Comes before the level test, so the mission completes with or without a new gun.
  CompleteMission();
  if (PlayerPrefManager::GetPowerUpLevel() != GunMAxValue) return;
  PlayerPrefManager::SetLastNewGun(SaturatingAdd(PlayerPrefManager::GetLastNewGun(), 1));
  GunMAxValue = SaturatingAdd(GunMAxValue, GunMAxValue);
  if (LevelScreens* screens = LevelScreens::Instance.get()) screens->ShowNewGun();
}

void FinalTrigger::visitRefs(engine::RefVisitor& visit) { visit(text); }
