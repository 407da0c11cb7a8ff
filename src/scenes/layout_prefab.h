#pragma once
// Builds the template of one level layout: a root carrying Level, its spawn
// point and track end as children, every placed object built by its kind, and the
// road and scenery in the setting of the level that plays it (track_setting.h).

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "scenes/prefabs/level_layout.h"

engine::GameObject& buildLayoutTemplate(engine::World& world, const LevelLayout& layout, int levelNumber = 1);
