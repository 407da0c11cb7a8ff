#pragma once
// Scene 2: one gameplay level. The registry and its holders, the rig, the level
// manager with a template of every layout, and the in-game screens.

#include "platform/core/world.h"
#include "scenes/game_content.h"

void buildGameplayScene(engine::World& world, const GameContent& content);
