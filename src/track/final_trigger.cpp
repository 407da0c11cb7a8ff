/*
 * Derives a target level from the stored gun number and compares the stored power-up level with it
 * twice: at start for the sprite's colour, and on the player's entry for the unlock.
 */
#include "track/final_trigger.h"

#include <string>

#include "hubs/level_screens.h"
#include "hubs/mission.h"
#include "hubs/player_pref_manager.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/world_text.h"
#include "track/saturating.h"

namespace {
constexpr int kLevelsPerGun = 8;
}

void FinalTrigger::start() { setFinalTrigger(); }

void FinalTrigger::setFinalTrigger() {
  // The product is formed in 64 bits, so a large stored number cannot overflow int in the
  // multiplication.
  gunMaxValue = saturatingAdd(0, static_cast<std::int64_t>(PlayerPrefManager::getLastNewGun()) * kLevelsPerGun);
  if (engine::WorldText* label = text.get()) label->text = std::to_string(gunMaxValue);
  if (auto* sprite = gameObject().getComponent<engine::SpriteRenderer>())
    sprite->color =
        PlayerPrefManager::getPowerUpLevel() == gunMaxValue ? engine::Vec4(0, 1, 0, 1) : engine::Vec4(1, 0, 0, 1);
}

void FinalTrigger::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  // Comes before the level test, so the mission completes whether or not a gun is unlocked.
  completeMission();
  // Only an exact match unlocks: with a stored gun number of 2 the target is 16, and level 15 or
  // 17 returns here.
  if (PlayerPrefManager::getPowerUpLevel() != gunMaxValue) return;
  PlayerPrefManager::setLastNewGun(saturatingAdd(PlayerPrefManager::getLastNewGun(), 1));
  gunMaxValue = saturatingAdd(gunMaxValue, gunMaxValue);
  if (LevelScreens* screens = LevelScreens::instance.get()) screens->showNewGun();
}

void FinalTrigger::visitRefs(engine::RefVisitor& visit) { visit(text); }
