#pragma once
// Layout kinds of the pickups the rig collects by running into them:
//   {"kind": "Cash", "position": [1.5, 0.5, 25]}      worth 50 cash
//   {"kind": "Diamond", "position": [-1.5, 0.5, 35]}  worth 1 diamond

#include "scenes/prefabs/level_kinds.h"

LevelKind cashKind();
LevelKind diamondKind();

// A spinning coin or gem under `parent`, where `placed` says; the bonus level lays its own.
void buildCashPickup(engine::World& world, engine::GameObject& parent, const PlacedObject& placed);
void buildDiamondPickup(engine::World& world, engine::GameObject& parent, const PlacedObject& placed);
