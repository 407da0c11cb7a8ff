/*
 * Tests menu cells and their grid with most of the menu left out. A cell loads its box level from
 * the store when it starts and writes it back when it is disabled, and the grid supplies the
 * pictures. The other tests remove the box, the grid, the camera or a valid level and expect a log
 * message or no action instead of a crash.
 */
#include <gtest/gtest.h>

#include "hubs/player_pref_manager.h"
#include "menu/cell_data.h"
#include "menu/grid_manager.h"
#include "platform/input/scripted_input.h"
#include "platform/render/sprite_renderer.h"
#include "support/game_test.h"

namespace {

// cells on their own, without the menu around them: what a damaged scene or store does.
class CellDataTest : public GameTest {
 protected:
  CellData& makeCell(int index, bool withBox) {
    engine::GameObject& object = world.create("Cell");
    CellData& cell = object.addComponent<CellData>();
    // Set before the build step ends, so that the cell knows its index by the time it starts and
    // reads its stored level.
    cell.setMyIndex(index);
    if (withBox) world.create("Box", &object).addComponent<engine::SpriteRenderer>();
    return cell;
  }
};

TEST_F(CellDataTest, ACellReadsItsStoredLevelOnStartAndWritesItBackWhenDisabled) {
  store.setInt("My Value 7", 3);
  CellData* cell = nullptr;
  build([&] {
    GridManager& grid = world.create("Grid").addComponent<GridManager>();
    // Levels count from 1 and the list from 0, so level 3 shows the third entry, "three".
    grid.sprites = {"one", "two", "three"};
    cell = &makeCell(7, true);
  });
  EXPECT_EQ(cell->boxLevel, 3);
  EXPECT_EQ(cell->box()->getComponent<engine::SpriteRenderer>()->sprite, "three");
  cell->boxLevel = 2;
  // Empties the list of pending changes, so finding it empty after the cell is disabled shows that
  // the new level was saved as well as written.
  store.markSaved();
  cell->gameObject().setActive(false);
  EXPECT_EQ(store.getInt("My Value 7", 0), 2);
  EXPECT_TRUE(store.pendingChanges().empty());
  EXPECT_TRUE(log.contains("Save Value"));
}

TEST_F(CellDataTest, ACellWithoutBoxOrGridOrWithANegativeLevelLogsAndKeepsRunning) {
  store.setInt("My Value 1", 2);
  store.setInt("My Value 2", -3);
  CellData* noBox = nullptr;
  CellData* negative = nullptr;
  build([&] {
    noBox = &makeCell(1, false);
    negative = &makeCell(2, true);
  });
  // A missing box costs only the picture; the stored level is still loaded.
  EXPECT_EQ(noBox->boxLevel, 2);
  EXPECT_TRUE(log.contains("Cell 1: no picture for box level 2")) << "no grid, no pictures";
  noBox->showPicture("x", 2);
  EXPECT_TRUE(log.contains("Cell 1 has no box picture to show"));
  EXPECT_EQ(negative->boxLevel, 0);
  EXPECT_TRUE(log.contains("Cell 2 stored level -3 is below 0: the cell is empty"));
  // The negative level was taken as 0, and an empty cell hides its box.
  EXPECT_FALSE(negative->box()->getComponent<engine::SpriteRenderer>()->enabled());
}

TEST_F(CellDataTest, TheGridWithoutCameraOrPhysicsIgnoresThePointer) {
  engine::ScriptedInput input;
  world.addSystem(input);
  world.provide<engine::Input>(input);
  GridManager* grid = nullptr;
  build([&] { grid = &world.create("Grid").addComponent<GridManager>(); });
  // Press and release each get their own frame, so the grid meets both without a camera or
  // physics.
  input.setMouseButton(true);
  frame();
  input.setMouseButton(false);
  frame();
  EXPECT_FALSE(grid->selectedObject);
  // The input is a local, so it leaves the world before it is destroyed.
  world.removeSystem(input);
}

}  // namespace
