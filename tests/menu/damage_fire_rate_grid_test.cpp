/*
 * Checks how the damage and fire-rate cell turns the stored gun and the stored box level into an
 * accepted range, a label and a background. The fixture builds one cell with recognisable design
 * values, and the component reads the store when it starts and again on an explicit refresh. A
 * test therefore writes to the store before it makes the cell, or calls the refresh afterwards.
 * The table covers known guns at and around their limits as well as gun numbers without a range.
 */
#include "menu/damage_fire_rate_grid.h"

#include <string>

#include "menu/cell_data.h"
#include "platform/render/sprite_renderer.h"
#include "support/game_test.h"

namespace {

class DamageFireRateGridTest : public GameTest {
 protected:
  // The damage/fire-rate cell with its box, its background and its label, as
  // the design leaves it: range 3 to 4, label "design".
  DamageFireRateGrid& makeCell() {
    DamageFireRateGrid* label = nullptr;
    build([&] {
      engine::GameObject& cell = world.create("UpgradeCell");
      cell.addComponent<engine::SpriteRenderer>();
      CellData& data = cell.addComponent<CellData>();
      data.myIndex = CellData::kDamageFireRateIndex;
      // The design range 3 to 4 is no known gun's range, so a cell left untouched can be told from
      // one that was updated.
      data.minValue = 3;
      data.maxValue = 4;
      world.create("Box", &cell).addComponent<engine::SpriteRenderer>();
      label = &cell.addComponent<DamageFireRateGrid>();
      label->damageFireRateImageEmpty = "empty";
      label->damageFireRateImageColored = "coloured";
      label->cellData = data;
      engine::WorldText& text = world.create("Label", &cell).addComponent<engine::WorldText>();
      text.text = "design";
      label->damageFireRateText = text;
    });
    return *label;
  }
  // Reads the sprite of the cell object itself; the child named Box has a renderer of its own.
  static std::string background(const DamageFireRateGrid& cell) {
    return cell.gameObject().getComponent<engine::SpriteRenderer>()->sprite;
  }
};

TEST_F(DamageFireRateGridTest, TheCellShowsTheRangeOfTheStoredGunOrMaxAndItsBackground) {
  struct Case {
    int gun, stored;
    int minValue, maxValue;
    const char* label;
    const char* background;
  };
  // The label turns to MAX once the stored level reaches the top of the range, so gun 1 shows its
  // range at 7 and MAX at 8 and at 20. The background depends on the level alone: 0 is empty,
  // anything above is coloured, even 14 on gun 3, which lies below that gun's range of 15 to 27.
  const Case cases[] = {
      {1, 3, 1, 8, "Lvl.1~8", "coloured"},
      {1, 0, 1, 8, "Lvl.1~8", "empty"},
      {1, 7, 1, 8, "Lvl.1~8", "coloured"},
      {1, 8, 1, 8, "MAX", "coloured"},
      {1, 20, 1, 8, "MAX", "coloured"},
      {2, 0, 8, 15, "Lvl.8~15", "empty"},
      {2, 14, 8, 15, "Lvl.8~15", "coloured"},
      {2, 15, 8, 15, "MAX", "coloured"},
      {3, 14, 15, 27, "Lvl.15~27", "coloured"},
      {3, 27, 15, 27, "MAX", "coloured"},
      {4, 0, 27, 39, "Lvl.27~39", "empty"},
      {4, 39, 27, 39, "MAX", "coloured"},
      // Any other gun keeps the design's range and label; the background still follows.
      {5, 5, 3, 4, "design", "coloured"},
      {0, 0, 3, 4, "design", "empty"},
      {-7, 2, 3, 4, "design", "coloured"},
  };
  for (const Case& c : cases) {
    store.setInt("CurrentGun", c.gun);
    store.setInt("My Value 11", c.stored);
    DamageFireRateGrid& cell = makeCell();
    const std::string at = "gun " + std::to_string(c.gun) + ", level " + std::to_string(c.stored);
    EXPECT_EQ(cell.cellData->minValue, c.minValue) << at;
    EXPECT_EQ(cell.cellData->maxValue, c.maxValue) << at;
    EXPECT_EQ(cell.damageFireRateText->text, c.label) << at;
    EXPECT_EQ(background(cell), c.background) << at;
    // Removes the cell before the next case builds another, so that one world never holds two
    // cells reading the same keys.
    world.destroyAll();
  }
}

// The accepted range follows the gun stored at the last refresh, not the gun
// chosen since.
TEST_F(DamageFireRateGridTest, AGunChosenLaterTakesEffectOnTheNextRefresh) {
  DamageFireRateGrid& cell = makeCell();
  EXPECT_EQ(cell.damageFireRateText->text, "Lvl.1~8");
  // Changing the store does not notify the cell: its minimum stays at gun 1's value until the
  // refresh below moves it to 8.
  store.setInt("CurrentGun", 2);
  EXPECT_EQ(cell.cellData->minValue, 1);
  store.setInt("My Value 11", 9);
  cell.setDamageFireRateTextAndImage();
  EXPECT_EQ(cell.cellData->minValue, 8);
  EXPECT_EQ(cell.damageFireRateText->text, "Lvl.8~15");
  EXPECT_EQ(background(cell), "coloured");
  EXPECT_EQ(cell.cellData->boxLevel, 9) << "the refresh re-reads the stored level";
}

}  // namespace
