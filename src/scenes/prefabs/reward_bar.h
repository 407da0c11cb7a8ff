#pragma once
// The reward bar of the level-complete panel: the level's base reward, the
// extra of the zone under the needle, the bar with its 2X, 4X and 8X zones, the
// swinging needle that carries RewardedBar, and the two claim buttons.
//
// The zones and the needle meet as 2D triggers in the bar's own plane, laid out
// in reference pixels along x; the needle swings by its object's local position.

#include "platform/core/game_object.h"
#include "platform/core/world.h"

class RewardedBar;

RewardedBar& buildRewardBar(engine::World& world, engine::GameObject& panel);
