#pragma once
// The merge grid of the main menu, in world units on the x/y plane seen by the
// menu's orthographic camera:
//   MergeGrid                 GridManager; children MergeSound, LevelSound, DropSound
//     Cell 0 … Cell 8         CellData (myIndex 0-8), background, 2D collider on kCellLayer
//       Box                   box picture, 2D collider on kItemLayer; child Level (its number)
//     Cell 11, Cell 12        the damage/fire-rate and range cells, with DamageFireRateGrid
//       Box
//       Label                 "Lvl.1~8" or "MAX"
//     HandHint                HandHint; child Hand, hidden until there is something to teach
// The grid's guns (GridManager::CurrentGun) are set by the caller.

#include <vector>

#include "hubs/gun_ladder.h"
#include "menu/cell_data.h"
#include "menu/grid_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

inline constexpr int kCellLayer = 8;  // layer of the cell colliders
inline constexpr int kItemLayer = 9;  // layer of the box colliders
inline constexpr int kGridColumns = 3;
inline constexpr int kGridRows = 3;
inline constexpr int kBoxLevels = GunLadder::kTopRow;  // levels with a picture, up to the ladder's top;
                                                       // two boxes of the last one do not merge
inline constexpr float kCellPitch = 1.25f;             // world units between cell centres

struct MergeGrid {
  GridManager& grid;
  std::vector<CellData*> cells;  // the grid cells, in filling order
  CellData& damageFireRate;      // cell 11
  CellData& range;               // cell 12
};

// The grid's top row is centred on `top`; the upgrade cells stand 1.8 units above it.
MergeGrid buildMergeGrid(engine::World& world, engine::GameObject* parent, engine::Vec3 top);
