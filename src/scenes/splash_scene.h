#pragma once
// Scene 0: the logo and the progress bar of the splash screen.

#include "platform/core/world.h"

void buildSplashScene(engine::World& world);
