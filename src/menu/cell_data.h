#pragma once
// One cell of the merge grid and its persisted box level ("My Value " + myIndex).
// The cell's first child is its box object, with the box picture (a sprite
// renderer) and a 2D collider on the item layer; the cell itself carries a 2D
// collider on the cell layer.
//
// Rules
//  - When first enabled the cell reads its stored level and shows its picture;
//    when disabled (leaving the scene) it writes boxLevel back and saves.
//  - A stored level below 0 reads as an empty cell, with one error line, so a
//    damaged store never locks a cell.
//  - A level without a grid picture keeps the box's current picture and logs an error.

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

class CellData : public engine::Behaviour<CellData> {
 public:
  static constexpr int kLastGridIndex = 10;        // grid cells are numbered up to this
  static constexpr int kDamageFireRateIndex = 11;  // the damage/fire-rate upgrade cell
  static constexpr int kRangeIndex = 12;           // the range upgrade cell

  int boxLevel = 0;  // level of the box in the cell; 0 = empty
  int myIndex = 0;   // the cell's number in its store key
  int minValue = 0;  // upgrade cells: lowest level taken into the empty cell
  int maxValue = 0;  // upgrade cells: level shown as "MAX"

  int getMyValue();              // reads the stored level into boxLevel and returns it
  void setMyValue(int myValue);  // writes myValue under the cell's key and saves (boxLevel unchanged)
  void setMyBox();               // the grid's picture for boxLevel on the box, none when empty
  void setMyIndex(int myInd) { myIndex = myInd; }

  engine::GameObject* box() const;                         // the box object (first child), or null
  void showPicture(const std::string& sprite, int level);  // a box of this level on the box object; "" hides it

  void onCreate() override;
  void onDisable() override;
};
