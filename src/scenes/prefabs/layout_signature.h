#pragma once
// A short text naming the pieces of a layout in the order the rig meets them,
// one letter a piece, read from the objects alone, so the bundled layouts and
// the fresh ones are named alike:
//   P a pair of gates to choose between     B a bonus gate beside a stat gate
//   S a gate spawner's pair                 R a red gate standing alone
//   W a wall                                T TNT with its walls
//   G gift boxes                            Z zombies
//   M bamboo                                C a line of cash or diamonds
//   U a gun table with its add-gun gates    V a speed zone
//   K a tower                               F a finish point
//   X a final trigger
// Trees, side paths and tower cameras stand beside the pieces and are left out;
// the objects of one piece (the coins of a line, the two boxes of a gift pair,
// the gates of a pair) are named once: one letter for a run of the same letter
// with no gap of more than 6 units in it.

#include <string>

#include "scenes/prefabs/level_layout.h"

std::string layoutSignature(const LevelLayout& layout);
