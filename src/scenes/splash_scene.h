#pragma once
// Scene 0: the logo and the progress bar of the splash screen, and the
// objects that survive every later load (scenes/services_prefab.h).

#include "platform/core/world.h"
#include "scenes/game_content.h"

void buildSplashScene(engine::World& world, const GameContent& content);
