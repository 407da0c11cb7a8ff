#pragma once
// Scene 3: the bonus level. Its registry and hub, the rig that runs and steers
// without guns, the bonus layout (a road of cash and diamond pickups in rows
// and arcs, and gates that pay cash), its own HUD ("BONUS", cash, diamonds)
// with its start control, and the exit gate near the end of the track: the
// total the level paid shows there before the main menu returns.

#include "platform/core/world.h"
#include "scenes/prefabs/level_layout.h"

void buildBonusScene(engine::World& world, const LevelLayout& layout);
