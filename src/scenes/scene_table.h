#pragma once
// The scene table of the game, by build index:
//   0 splash (and the objects that survive every load), 1 main menu,
//   2 gameplay level, 3 bonus level.
// The builders keep a reference to the content; it must outlive the World's scenes.

#include "hubs/scene_index.h"
#include "platform/core/world.h"
#include "scenes/game_content.h"

void registerScenes(engine::World& world, const GameContent& content);
