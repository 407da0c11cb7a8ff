#pragma once
// When the game's pause waits for a tap and what of the game covers the screen
// (PauseScreen, platform/ui/pause_screen.h): a return to the front while the rig
// runs a level waits for a tap; the app-open cover pauses the game as an ad's card does.

#include "platform/core/world.h"
#include "platform/ui/pause_screen.h"

namespace engine {

PauseRules gamePauseRules(const World& world);

}  // namespace engine
