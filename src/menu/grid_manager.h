#pragma once
// The merge grid's input and rules: a box dragged with one finger merges with a
// box of the same level into one of the next level, moves into an empty grid
// cell, or upgrades the current gun on the two upgrade cells; anything else
// springs back to where it was picked up.
//
// Rules
//  - Input is read once per frame in update: press, then hold, then release.
//    Boxes and cells under the pointer are found by a 2D ray cast from the main
//    camera's ray through the pointer, on itemLayer and cellLayer.
//  - A release over the box's own cell keeps the selection (parked): the next
//    press on empty space picks the same box up again.
//  - Every store write of a drop happens in the frame of the drop.
//  - A merge pops the new box and plays the sparkle at it.
//  - Two boxes of the highest level that has a picture do not merge: the box
//    springs back, so every level on the grid can be shown.
//  - An upgrade cell takes, by a drop or a merge, only levels from its minValue
//    to its maxValue (the chosen gun's range); anything else springs back and
//    the cell says why.
//  - A box on an upgrade cell belongs to the gun it upgraded: a gun switch shows
//    the chosen gun's own boxes there, and taking a box out resets only its gun.
//  - The "Gun Details" bars show the row the chosen gun shoots with.
//  - A stored gun number without a gun object skips the gun's own upgrade and
//    logs an error; the cell, the gun level, the bars and the tutorial still follow.
//  - A press on a control or a panel of the screen belongs to it: the grid
//    neither picks up a box nor moves a parked one until the pointer comes up.
//  - A box from any cell dropped on the shop is sold (MainMenuUi::sellBox); its
//    cell is left empty as after a move, so a box no gun can use always leaves.
//  - Every drop that lands has its sound: a merge, a box on an upgrade cell, a
//    move, a sale. The first merge ends the merge hint for good (MergeTutorial).

#include <cstddef>
#include <string>
#include <vector>

#include "menu/cell_data.h"
#include "platform/audio/sound_source.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/render/particle_effect.h"

class UpgradeGun;

class GridManager : public engine::Behaviour<GridManager> {
 public:
  static inline engine::Ref<GridManager> instance;  // the grid of the main menu

  // Design-time fields.
  std::vector<std::string> sprites;                  // picture of level v is element v - 1
  std::vector<engine::Ref<CellData>> cells;          // the grid cells, in the order new boxes fill them
  std::vector<engine::Ref<UpgradeGun>> menuGuns;     // the menu's guns; gun number g is element g - 1
  engine::Ref<engine::SoundSource> mergeSound;       // played on a merge
  engine::Ref<engine::ParticleEffect> mergeSparkle;  // played at the merged box; may be none
  engine::Ref<engine::SoundSource> levelSound;       // played when an upgrade cell receives a box
  engine::Ref<engine::SoundSource> dropSound;        // played when a box moves to an empty grid cell
  int cellLayer = 0;                                 // layer mask of the cell colliders
  int itemLayer = 0;                                 // layer mask of the box colliders

  // Run-time state of a drag.
  engine::Ref<engine::GameObject> selectedObject;  // the box being dragged, or none
  engine::Vec3 initialPosition{0.0f};              // its world position when picked
  engine::Ref<CellData> previousCell;              // the cell it was picked from
  engine::Ref<CellData> currentCell;               // the cell it is dropped on
  engine::Ref<engine::GameObject> currentObject;   // that cell's box object

  void setCellInfo(int currentCellValue);                               // completes a drop of this level
  void setCurrentGunDetails(CellData& cellData, int currentCellValue);  // upgrade-cell effects
  void destroyTutorialPanel();                                          // tutorial done, its panel gone
  void gunChanged();  // the upgrade cells' ranges, labels and backgrounds for the newly chosen gun
  const std::string* pictureOf(int level) const {  // the level's picture, or null
    const bool known = level >= 1 && static_cast<std::size_t>(level) <= sprites.size();
    return known ? &sprites[static_cast<std::size_t>(level) - 1] : nullptr;
  }

  void onCreate() override;
  void update() override;
  void visitRefs(engine::RefVisitor& visit) override;

 private:
  void press();
  void hold();
  void release();
  void drop(CellData& target);
  void celebrateMerge(CellData& cell);
  void putBack();
  void refuse(CellData& target, int box);  // the box goes back and the cell says why
  bool sellOnShop();                       // a release over the shop sells the box picked up
  void leftUpgradeCell(CellData& source, UpgradeGun* gun);
  UpgradeGun* currentGun() const;
  CellData* cellUnderPointer(int layerMask) const;
  engine::GameObject* objectUnderPointer(int layerMask) const;
  engine::Vec3 pointerInWorld() const;
  bool pointerOnScreenControl() const;
  const engine::GameObject* screenControlUnderPointer() const;

  bool pressOnScreen_ = false;  // the pointer went down on the screen's UI, not on the grid
};
