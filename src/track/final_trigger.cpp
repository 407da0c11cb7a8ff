#include "track/final_trigger.h"

#include <string>

#include "hubs/gun_ladder.h"
#include "hubs/level_screens.h"
#include "hubs/mission.h"
#include "hubs/player_pref_manager.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/world_text.h"

void FinalTrigger::start() { setFinalTrigger(); }

void FinalTrigger::setFinalTrigger() {
  gunMaxValue = GunLadder::unlockRow(PlayerPrefManager::getLastNewGun());
  if (engine::WorldText* label = text.get()) label->text = std::to_string(gunMaxValue);
  if (auto* sprite = gameObject().getComponent<engine::SpriteRenderer>())
    sprite->color =
        PlayerPrefManager::getPowerUpLevel() >= gunMaxValue ? engine::Vec4(0, 1, 0, 1) : engine::Vec4(1, 0, 0, 1);
}

// A row above the target unlocks too: the next gun's boxes start where this one's end.
// Met once the mission is complete (a finish point just before it, in the same
// physics step), it does nothing.
void FinalTrigger::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag("Player") || !completeMission()) return;
  const int unlocked = PlayerPrefManager::getLastNewGun();
  if (!GunLadder::unlocksNext(unlocked, PlayerPrefManager::getPowerUpLevel())) return;
  PlayerPrefManager::setLastNewGun(unlocked + 1);
  gunMaxValue = GunLadder::unlockRow(unlocked + 1);
  if (LevelScreens* screens = LevelScreens::instance.get()) screens->showNewGun();
}

void FinalTrigger::visitRefs(engine::RefVisitor& visit) { visit(text); }
