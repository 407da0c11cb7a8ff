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
//  - The box also shows the picture of the gun its level belongs to on the gun
//    ladder (levels up to 8 gun 1, to 15 gun 2, to 27 gun 3, then gun 4), when
//    the cell has gun pictures.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class CellData final : public engine::Behaviour<CellData> {
 public:
  static constexpr int kLastGridIndex = 10;        // grid cells are numbered up to this
  static constexpr int kDamageFireRateIndex = 11;  // the damage/fire-rate upgrade cell
  static constexpr int kRangeIndex = 12;           // the range upgrade cell

  int boxLevel = 0;                                          // level of the box in the cell; 0 = empty
  int myIndex = 0;                                           // the cell's number in its store key
  int minValue = 0;                                          // upgrade cells: lowest level taken into the empty cell
  int maxValue = 0;                                          // upgrade cells: level shown as "MAX"
  std::vector<engine::Ref<engine::GameObject>> gunPictures;  // on the box, one per gun in gun order

  static int gunOfLevel(int level);  // the gun whose picture a box of this level shows, 1 to 4

  int getMyValue();              // reads the stored level into boxLevel and returns it
  void setMyValue(int myValue);  // writes myValue under the cell's key and saves (boxLevel unchanged)
  void setMyBox();               // the grid's picture for boxLevel on the box, none when empty
  void setMyIndex(int myInd) { myIndex = myInd; }

  engine::GameObject* box() const;                         // the box object (first child), or null
  void showPicture(const std::string& sprite, int level);  // a box of this level on the box object; "" hides it

  void onCreate() override;
  void onDisable() override;
  void visitRefs(engine::RefVisitor& visit) override;
};
