#pragma once
// Puts every value of the progress store back into the range the game gives it,
// once, when the store is loaded: no stored value can show every gun at once,
// lock an upgrade cell, hide a box or send a player back to the first level.
//
// Rules
//  - Each key outside its range is set to the nearest value inside it; a box on
//    an upgrade cell must be one its gun's stored level stands for (the cell is
//    what the player sees, so a box there that the chosen gun takes is its
//    upgrade, and a box another gun's level stands for stays with that gun).
//  - A box on an upgrade cell that no gun can hold moves to the first empty grid
//    cell, so nothing the player owns is lost.
//  - A shop tier behind the purchases made (a retuned table) moves up to the row
//    they reach: the tier advances only as a purchase meets its row's end.
//  - One error line per repaired key, giving the value as it was stored; the
//    repairs are saved at once. A store already in range is left untouched.

#include <string>
#include <vector>

namespace engine {
class Log;
class Store;
}  // namespace engine

struct StoreLimits {
  std::vector<int> giftTurns;  // each row of the box shop's table: the cash purchases that end it
  int boxLevels = 1;           // the highest box level the grid can show
  int gridCells = 1;           // the grid cells a box can be put on, "My Value 0" up
};

void repairStore(engine::Store& store, engine::Log& log, const StoreLimits& limits);
