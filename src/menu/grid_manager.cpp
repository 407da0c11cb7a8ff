/*
 * Turns pointer input into moves of boxes between the cells of the merge grid. Press, hold and
 * release share the picked object, its start position and its source cell; release finds the cell
 * under the pointer and hands it to drop, which merges, moves or refuses. An accepted drop goes
 * through setCellInfo, which updates both cells before setCurrentGunDetails passes a change on an
 * upgrade cell to the gun and the store. A release that hits no cell may still be a sale. Apart
 * from dragging, gunChanged refills the upgrade cells from the stored levels.
 */
#include "menu/grid_manager.h"

#include "hubs/gun_ladder.h"
#include "hubs/player_pref_manager.h"
#include "menu/damage_fire_rate_grid.h"
#include "menu/main_menu_ui.h"
#include "menu/upgrade_gun.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/particle_effect.h"
#include "platform/tween/tweens.h"
#include "platform/ui/ui_clicks.h"

namespace {

constexpr float kMergePop = 1.3f;  // the merged box's scale at the top of its pop
// The way back takes twice as long as the way up, so the whole pop lasts 0.08 + 0.16 = 0.24 s.
constexpr float kMergePopSeconds = 0.08f;

void play(const engine::Ref<engine::SoundSource>& sound) {
  if (sound) sound->play();
}

// Null for a cell without the label component; both callers test for that.
DamageFireRateGrid* labelOf(CellData& cell) { return cell.gameObject().getComponent<DamageFireRateGrid>(); }

void refreshUpgradeCell(CellData& cell) {
  if (DamageFireRateGrid* label = labelOf(cell)) label->setDamageFireRateTextAndImage();
}

bool isUpgradeCell(const CellData& cell) { return cell.myIndex > CellData::kLastGridIndex; }

// An upgrade cell holds only the chosen gun's levels: a level past them would be
// stored as a gun level the gun cannot take, and its cap would then refuse every
// later write to it, the reset included.
bool takes(const CellData& cell, int level) { return level >= cell.minValue && level <= cell.maxValue; }

// The row the chosen gun shoots with is what the "Gun Details" bars show.
void showGunDetails() {
  if (MainMenuUi* menu = MainMenuUi::instance.get()) menu->setGunDetails();
}

}  // namespace

void GridManager::onCreate() { instance = this; }

void GridManager::update() {
  const engine::Input* input = world().findService<engine::Input>();
  if (!input) return;
  // If a press and a release arrive in the same frame, this order picks the box up before it is
  // dropped.
  if (input->mouseButtonDown()) press();
  if (input->mouseButton()) hold();
  if (input->mouseButtonUp()) release();
}

void GridManager::press() {
  // Remembered until the release, so the rest of this press is ignored too, even while a box is
  // parked.
  pressOnScreen_ = pointerOnScreenControl();
  if (pressOnScreen_) return;
  engine::GameObject* item = objectUnderPointer(itemLayer);
  if (!item) return;  // an earlier selection stays
  selectedObject = item;
  // Must be read before hold moves the box: putBack returns it to this place.
  initialPosition = item->position();
  previousCell = item->getComponentInParent<CellData>();
}

void GridManager::hold() {
  if (!selectedObject || pressOnScreen_) return;
  engine::Vec3 pointer = pointerInWorld();
  // The box is dragged in the plane z = 0, whatever depth the camera conversion gives.
  pointer.z = 0.0f;
  selectedObject->setPosition(pointer);
}

void GridManager::release() {
  if (pressOnScreen_) {
    pressOnScreen_ = false;
    return;
  }
  if (!selectedObject) return;
  // The ray uses cellLayer here, not itemLayer, because the dragged box itself lies under the
  // pointer.
  CellData* target = cellUnderPointer(cellLayer);
  if (!target || !previousCell) {
    // The shop is tried only when no cell was hit or the source is unknown. A sale clears the
    // selection itself.
    if (previousCell && sellOnShop()) return;
    putBack();
    selectedObject.reset();
    return;
  }
  // setCellInfo reads its target from this field, so it is set before drop runs.
  currentCell = target;
  // Has to come before drop: with one cell as both source and target the levels are equal, and the
  // box would merge with itself.
  if (target == previousCell.get()) return putBack();  // parked: the selection stays
  drop(*target);
  selectedObject.reset();
}

// Equal levels merge first; after that a grid cell accepts only a move into an empty cell, and an
// upgrade cell only a level in its range. A 3 onto a 3 makes 4 and a 3 onto an empty cell moves. A
// 3 onto a 5 springs back on the grid, while an upgrade cell also shows a reason.
void GridManager::drop(CellData& target) {
  currentObject = target.box();
  const int prev = previousCell->boxLevel;
  const int cur = target.boxLevel;
  if (prev == cur && cur >= 1) {
    // With 10 pictures, two boxes of level 9 still merge into 10, but two of level 10 go back.
    if (static_cast<std::size_t>(cur) >= sprites.size()) return putBack();  // no picture for cur + 1
    // The level the merge would make is tested, not the dropped one: in a cell for levels 8 to 15,
    // two 15s would make 16 and are refused.
    if (isUpgradeCell(target) && !takes(target, cur + 1)) return refuse(target, prev);
    play(mergeSound);
    setCellInfo(cur + 1);
    return celebrateMerge(target);
  }
  if (target.myIndex <= CellData::kLastGridIndex) {
    if (prev >= 1 && cur == 0) {
      play(dropSound);
      return setCellInfo(prev);
    }
    return putBack();
  }
  if (cur == 0 && prev >= 1 && takes(target, prev)) return setCellInfo(prev);
  // Reached for an occupied upgrade cell or a level outside its range; a source without a box goes
  // back without a message.
  if (prev >= 1) return refuse(target, prev);
  putBack();
}

void GridManager::refuse(CellData& target, int box) {
  if (DamageFireRateGrid* label = labelOf(target)) label->refuse(box);
  putBack();
}

// The upgrade cells hold the chosen gun's own boxes: the ones its stored levels
// stand for. The boxes of the gun left stay with it, as its stored levels.
void GridManager::gunChanged() {
  const int gun = PlayerPrefManager::getCurrentGun();
  std::vector<CellData*> all;
  gameObject().getComponentsInChildren(all, true);
  for (CellData* cell : all) {
    if (!isUpgradeCell(*cell)) continue;
    if (GunLadder::isGun(gun)) {
      // The stored range is itself a box level. The damage level is counted within the gun, so
      // boxOfLevel turns it back into a box level.
      const int box = cell->myIndex == CellData::kRangeIndex
                          ? PlayerPrefManager::getGunRange(gun)
                          : GunLadder::boxOfLevel(gun, PlayerPrefManager::getGunDamageFireRate(gun));
      // A box of this cell that is dragged or parked is let go first; otherwise the next release
      // would act on it with the level just loaded for the new gun.
      if (selectedObject && selectedObject.get() == cell->box()) {
        putBack();
        selectedObject.reset();
      }
      cell->boxLevel = box;
      cell->setMyValue(box);
      cell->setMyBox();
    }
    refreshUpgradeCell(*cell);
  }
  showGunDetails();
}

// Needs the selection, so callers run this before they reset selectedObject.
void GridManager::putBack() {
  if (selectedObject) selectedObject->setPosition(initialPosition);
}

// False means nothing was changed, and release then puts the box back. True means the cell is
// empty, the box is paid for and the selection is cleared.
bool GridManager::sellOnShop() {
  MainMenuUi* menu = MainMenuUi::instance.get();
  CellData& source = *previousCell;
  if (!menu || source.boxLevel < 1 || !menu->isShop(screenControlUnderPointer())) return false;
  putBack();
  selectedObject.reset();
  // Kept before the cell is cleared, because the sale is priced by this level.
  const int level = source.boxLevel;
  source.boxLevel = 0;
  source.showPicture("", 0);
  menu->sellBox(level);
  source.setMyValue(0);
  if (isUpgradeCell(source)) {
    leftUpgradeCell(source, currentGun());
    showGunDetails();
  }
  return true;
}

// The merged box pops out and back, and sparks fly from it; the merge is learnt.
void GridManager::celebrateMerge(CellData& cell) {
  // Only the first merge writes the flag; later merges skip the store.
  if (PlayerPrefManager::getMergeTutorial() == 0) {
    PlayerPrefManager::setMergeTutorial(1);
    PlayerPrefManager::save();
  }
  engine::GameObject* box = cell.box();
  if (!box) return;
  engine::Tweens& tweens = engine::Tweens::of(world());
  tweens.scale(*box, kMergePop, kMergePopSeconds).setEase(engine::Ease::OutQuad);
  // The delay equals the length of the first tween, so the two do not pull on the scale at the
  // same time.
  tweens.scale(*box, 1.0f, 2.0f * kMergePopSeconds).setEase(engine::Ease::OutBounce).setDelay(kMergePopSeconds);
  if (engine::ParticleEffect* sparks = mergeSparkle.get()) {
    sparks->gameObject().setPosition(box->position());
    sparks->play();
  }
}

// Takes the level the target ends up with: cur + 1 after a merge, the dragged level after a move.
// Does nothing unless press and release have set both cells.
void GridManager::setCellInfo(int currentCellValue) {
  CellData* target = currentCell.get();
  CellData* source = previousCell.get();
  if (!target || !source) return;
  target->boxLevel = currentCellValue;
  if (const std::string* picture = pictureOf(currentCellValue)) {
    target->showPicture(*picture, currentCellValue);
  } else {
    // The drop still goes through, so the level is kept even though it cannot be shown.
    world().log().error("Box level " + std::to_string(currentCellValue) + " has no picture");
  }
  source->showPicture("", 0);
  // The dragged object returns to its own cell, now without a picture. Only levels and pictures
  // travel between cells; the box objects stay with theirs.
  putBack();
  source->boxLevel = 0;
  target->setMyValue(currentCellValue);
  source->setMyValue(0);
  // Runs last, when both cells already hold their new levels.
  setCurrentGunDetails(*target, currentCellValue);
}

// A drop between two grid cells ends at the first return. A box dragged from one upgrade cell to
// the other takes both paths: the target's upgrade is applied, then the source's is reset.
void GridManager::setCurrentGunDetails(CellData& cellData, int currentCellValue) {
  const bool ontoUpgrade =
      cellData.myIndex == CellData::kRangeIndex || cellData.myIndex == CellData::kDamageFireRateIndex;
  const bool fromUpgrade = previousCell && (previousCell->myIndex == CellData::kRangeIndex ||
                                            previousCell->myIndex == CellData::kDamageFireRateIndex);
  if (!ontoUpgrade && !fromUpgrade) return;
  UpgradeGun* gun = currentGun();
  const int gunNumber = PlayerPrefManager::getCurrentGun();
  if (cellData.myIndex == CellData::kRangeIndex) {
    play(levelSound);
    if (gun) gun->setGunRange(currentCellValue);
    refreshUpgradeCell(cellData);
  } else if (cellData.myIndex == CellData::kDamageFireRateIndex) {
    play(levelSound);
    refreshUpgradeCell(cellData);
    destroyTutorialPanel();
    // The box level becomes the gun's own level, and that a row of the ladder. For a gun number
    // off the ladder the box level itself is stored and the gun object is not upgraded.
    const int level = GunLadder::levelOfBox(gunNumber, currentCellValue);
    PlayerPrefManager::setPowerUpLevel(GunLadder::isGun(gunNumber) ? GunLadder::rowOf(gunNumber, level)
                                                                   : currentCellValue);
    if (gun && GunLadder::isGun(gunNumber)) {
      gun->setGunDamageFireRate(level);
      gun->upgrade(level);
    }
    PlayerPrefManager::save();  // the gun level and the tutorial, for guns without a level of their own too
  }
  if (fromUpgrade) leftUpgradeCell(*previousCell, gun);
  showGunDetails();
}

// A box taken out takes its upgrade with it: the gun is left as if it never held it.
void GridManager::leftUpgradeCell(CellData& source, UpgradeGun* gun) {
  refreshUpgradeCell(source);
  if (!gun) return;
  // The range has no ladder row, so it is done here; the damage cell must also set the stored
  // power-up level back to the row of level 0.
  if (source.myIndex == CellData::kRangeIndex) return gun->setGunRange(0);
  gun->setGunDamageFireRate(0);
  gun->upgrade(0);
  const int gunNumber = PlayerPrefManager::getCurrentGun();
  PlayerPrefManager::setPowerUpLevel(GunLadder::rowOf(gunNumber, 0));
}

void GridManager::destroyTutorialPanel() {
  // Stored whether or not a menu or a panel exists to be removed.
  PlayerPrefManager::setTutorial(1);
  MainMenuUi* menu = MainMenuUi::instance.get();
  if (menu && menu->tutorialPanel) world().destroy(*menu->tutorialPanel);
}

UpgradeGun* GridManager::currentGun() const {
  const int number = PlayerPrefManager::getCurrentGun();
  // Gun 1 is element 0. Zero, a negative number, one past the list or an empty entry all end in
  // the logged error and null.
  if (number >= 1 && static_cast<std::size_t>(number) <= menuGuns.size())
    if (UpgradeGun* gun = menuGuns[static_cast<std::size_t>(number) - 1].get()) return gun;
  world().log().error("No menu gun for gun number " + std::to_string(number));
  return nullptr;
}

// Null when nothing is hit, and also while the input, the physics or a main camera is missing.
engine::GameObject* GridManager::objectUnderPointer(int layerMask) const {
  const engine::Input* input = world().findService<engine::Input>();
  const engine::Physics* physics = world().findService<engine::Physics>();
  const engine::Camera* camera = engine::Camera::main(world());
  if (!input || !physics || !camera) return nullptr;
  const engine::Ray ray = camera->screenPointToRay(input->mousePosition());
  const engine::RaycastHit2D hit =
      physics->raycast2D(engine::Vec2(ray.origin.x, ray.origin.y), engine::Vec2(ray.direction.x, ray.direction.y),
                         engine::Physics::kUnlimited, layerMask);
  return hit ? &hit.collider->gameObject() : nullptr;
}

CellData* GridManager::cellUnderPointer(int layerMask) const {
  engine::GameObject* object = objectUnderPointer(layerMask);
  return object ? object->getComponentInParent<CellData>() : nullptr;
}

bool GridManager::pointerOnScreenControl() const { return screenControlUnderPointer() != nullptr; }

// Serves two checks: a press on the UI keeps the grid out, and a release looks here for the shop.
const engine::GameObject* GridManager::screenControlUnderPointer() const {
  const engine::Input* input = world().findService<engine::Input>();
  if (!input) return nullptr;
  const engine::Vec2 window(static_cast<float>(input->screenWidth()), static_cast<float>(input->screenHeight()));
  return engine::pointerTargetAt(world(), input->mousePosition(), window);
}

engine::Vec3 GridManager::pointerInWorld() const {
  const engine::Input* input = world().findService<engine::Input>();
  const engine::Camera* camera = engine::Camera::main(world());
  if (!input || !camera) return initialPosition;
  const engine::Vec2 pointer = input->mousePosition();
  // The depth passed is the distance from the camera to the plane z = 0: a camera at z = -10 gives
  // 10.
  return camera->screenToWorldPoint(engine::Vec3(pointer.x, pointer.y, -camera->gameObject().position().z));
}

void GridManager::visitRefs(engine::RefVisitor& visit) {
  visit(cells);
  visit(menuGuns);
  visit(mergeSound);
  visit(mergeSparkle);
  visit(levelSound);
  visit(dropSound);
  visit(selectedObject);
  visit(previousCell);
  visit(currentCell);
  visit(currentObject);
}
