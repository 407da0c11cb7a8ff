#pragma once
// The in-game screens of the gameplay scene: a canvas with the in-game panel
// (level, cash, diamonds and the start control), the level-complete panel, the
// bonus-level offer and the new-gun panel, all driven by one UiManager.
//
// Controls: "StartButton" → OnStartGame (it then hides itself),
// "PlayBonusButton" → PlayBonusLevel, "SkipBonusButton" → main menu,
// "NewGunContinueButton" → back to the level-complete panel.

#include "flow/ui_manager.h"
#include "platform/core/world.h"

UiManager& buildGameScreens(engine::World& world);
