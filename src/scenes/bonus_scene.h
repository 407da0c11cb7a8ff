#pragma once
// Scene 3: the bonus level. Its registry and hub, its own start control and the
// exit gate at the end of its track that leads back to the main menu.

#include "platform/core/world.h"

void buildBonusScene(engine::World& world);
