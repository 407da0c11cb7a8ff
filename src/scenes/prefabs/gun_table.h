#pragma once
// The gun table station and its layout kind "GunTable":
//   {"kind": "GunTable", "position": [0, 0, 60], "time": 2, "Count": 0}
// `time` (walking speed, > 0) and `Count` (guns already on the table, 0 to 4)
// may be left out.
//   GunTable            GunTable, a trigger across the track
//     Table             the table's look, on the right of the track
//     Display1 … 4      the table's gun displays (entry k shows k + 1 guns), hidden
//     gunPosition, characterHeadPosition, tableRightSidePosition, playerPosition   markers
//     OldGun            the rig's old gun as put down, hidden
//     tableCamera       the view while the rig is at the table, inactive

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "rig/gun_table.h"
#include "scenes/prefabs/level_kinds.h"

struct GunTableDesign {
  float time = 2.0f;  // walking speed to playerPosition, units per second
  int count = 0;      // guns on the table at start
};

GunTable& buildGunTable(engine::World& world, engine::GameObject* parent, engine::Vec3 position,
                        const GunTableDesign& design);
LevelKind gunTableKind();
