#pragma once
// Scene 1: the main menu. For now its play control, which loads the gameplay level.

#include "platform/core/world.h"

void buildMainMenuScene(engine::World& world);
