#pragma once
// The in-game screens of the gameplay scene: a canvas with the in-game panel
// (level, cash, diamonds and the start control), the level-complete panel, the
// bonus-level offer and the new-gun panel, all driven by one UiManager.
//
// Controls: "StartButton" → onStartGame (it then hides itself),
// "PlayBonusButton" → playBonusLevel, "SkipBonusButton" → main menu,
// "NewGunContinueButton" → back to the level-complete panel.

#include "flow/ui_manager.h"
#include "platform/core/world.h"
#include "platform/ui/color.h"
#include "platform/ui/text.h"

UiManager& buildGameScreens(engine::World& world);
// A currency bar at the top of a track scene's screen (x: its centre, 0..1 of the width): icon and amount.
engine::Text& currencyBar(engine::World& world, engine::GameObject& panel, const char* name, const char* amount,
                          float x, engine::Color iconColor, const char* icon);
