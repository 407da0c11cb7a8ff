/*
 * Plays the upgrade menu with pointer drags and checks what a drop does to the cells, the store,
 * the gun, the bars, the labels and the sounds. Tests first write cell levels and gun numbers to
 * the store, then load the menu, whose cells read them, and then drag; the order matters because
 * the cells take their levels at loading. A drop may merge, move, upgrade the chosen gun, sell the
 * box or spring back, and accepted drops are saved in the same frame. Cases in a loop start from a
 * fresh store and a new menu. The sale tests extend the same fixture with drags that end on a shop
 * control.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "hubs/gun_ladder.h"
#include "hubs/player_pref_manager.h"
#include "menu/damage_fire_rate_grid.h"
#include "menu/menu_fixture.h"
#include "menu/upgrade_gun.h"
#include "platform/render/draw_list.h"
#include "platform/render/embedded_font.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_clicks.h"
#include "platform/ui/world_text.h"

namespace {

constexpr int kDF = CellData::kDamageFireRateIndex;
constexpr int kRange = CellData::kRangeIndex;

class GridManagerTest : public MenuTest {
 protected:
  // Writes the raw key without passing through a cell, so any level can be planted, including ones
  // the grid has no picture for.
  void stored(int cellIndex, int level) { store.setInt(PlayerPrefManager::myValueKey(cellIndex), level); }
  // The fallback -99 keeps a cell that was never written apart from one stored as empty, which is
  // 0.
  int storedCell(int cellIndex) const { return store.getInt(PlayerPrefManager::myValueKey(cellIndex), -99); }
  // Gun numbers count from 1 and the list from 0; a number outside the list must not be passed.
  UpgradeGun& gun(int number) const { return *grid().menuGuns[static_cast<std::size_t>(number) - 1]; }
  // Counts parts by their own active flag, which stays set even if a parent object is switched
  // off.
  int partsShown(int number) const {
    int shown = 0;
    for (const auto& part : gun(number).gameObjects) shown += part->activeSelf() ? 1 : 0;
    return shown;
  }
  std::string label(int cellIndex) const {
    return cell(cellIndex).gameObject().getComponent<DamageFireRateGrid>()->damageFireRateText->text;
  }
  float bar(const engine::Ref<engine::Image>& image) const { return image->fillAmount(); }
  int merges() const { return grid().mergeSound->playCount(); }
  int levelSounds() const { return grid().levelSound->playCount(); }
};

TEST_F(GridManagerTest, TwoBoxesOfOneLevelMergeIntoTheNextAndBothCellsAreSavedAtOnce) {
  stored(0, 3);
  stored(4, 3);
  loadMenu();
  EXPECT_EQ(boxPicture(0), "Box Level 3") << "a cell shows the grid's picture of its stored level";
  // Taken after loading, so saves made while the menu starts do not count towards the two expected
  // from the drop.
  const int saves = store.saveCount();

  drag(0, 4);

  EXPECT_EQ(cell(4).boxLevel, 4);
  EXPECT_EQ(boxPicture(4), "Box Level 4");
  EXPECT_EQ(cell(0).boxLevel, 0);
  EXPECT_EQ(boxPicture(0), "");
  // A drop transfers the level and its picture between cells. The dragged box object returns home
  // and is now the empty box of cell 0.
  EXPECT_EQ(cell(0).box()->position(), at(0)) << "the box object stays with its cell";
  EXPECT_EQ(merges(), 1);
  EXPECT_EQ(storedCell(4), 4);
  EXPECT_EQ(storedCell(0), 0);
  EXPECT_TRUE(store.pendingChanges().empty()) << "saved in the frame of the drop";
  EXPECT_GE(store.saveCount(), saves + 2);
  EXPECT_FALSE(grid().selectedObject);
  EXPECT_EQ(levelSounds(), 0) << "a merge between grid cells leaves the gun alone";
}

TEST_F(GridManagerTest, ADropThatBreaksTheRulesSpringsBackAndStoresNothing) {
  struct Case {
    const char* what;
    int fromLevel, toLevel, toCell;
    int gun;
    bool outside;
  };
  // The refusals have different reasons: unequal levels, no target, nothing to move, a box below
  // gun 2's first level of 8, and a merge that would go past 39, the last level with a picture. In
  // the last case 3 fits gun 1 but the slot already holds a 5.
  const Case cases[] = {
      {"level 2 on level 3", 2, 3, 4, 1, false},
      {"outside every cell", 2, 0, 4, 1, true},
      {"the box of an empty cell on an empty cell", 0, 0, 4, 1, false},
      {"the box of an empty cell on the empty upgrade cell, any gun", 0, 0, kDF, 3, false},
      {"level 7 on the range cell of gun 2", 7, 0, kRange, 2, false},
      {"level 7 on the damage cell of gun 2", 7, 0, kDF, 2, false},
      {"two boxes of the highest level with a picture", 39, 39, 4, 1, false},
      {"a level on a filled upgrade cell of another level", 3, 5, kDF, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freshStore();
    store.setInt("CurrentGun", c.gun);
    stored(0, c.fromLevel);
    stored(c.toCell, c.toLevel);
    loadMenu();
    // Clears what the setup and the loading left pending, so anything pending after the release
    // must come from the refused drop.
    store.markSaved();
    const int gunLevel = PlayerPrefManager::getPowerUpLevel();

    press(at(0));
    release(c.outside ? engine::Vec3(0.0f, -4.5f, 0.0f) : at(c.toCell));

    EXPECT_EQ(cell(0).boxLevel, c.fromLevel);
    EXPECT_EQ(cell(c.toCell).boxLevel, c.toLevel);
    EXPECT_EQ(cell(0).box()->position(), at(0)) << "back where it was picked up";
    EXPECT_TRUE(store.pendingChanges().empty());
    EXPECT_EQ(PlayerPrefManager::getPowerUpLevel(), gunLevel);
    EXPECT_FALSE(grid().selectedObject);
    EXPECT_EQ(merges() + levelSounds(), 0);
  }
}

// A release over the box's own cell puts the box back but keeps it selected. The next press on
// empty space picks it up again, and the drop after that completes the move and clears the
// selection.
TEST_F(GridManagerTest, AReleaseOverItsOwnCellParksTheBoxForTheNextPressOnEmptySpace) {
  stored(0, 2);
  loadMenu();
  press(at(0));
  pointerAt(at(0) + engine::Vec3(0.3f, 0.2f, 0.0f));
  frame();
  EXPECT_NEAR(cell(0).box()->position().x, at(0).x + 0.3f, 0.01f) << "the box follows the finger";
  release(at(0) + engine::Vec3(0.1f, 0.0f, 0.0f));
  EXPECT_EQ(cell(0).box()->position(), at(0));
  EXPECT_TRUE(grid().selectedObject) << "parked";

  press(engine::Vec3(0.0f, -4.5f, 0.0f));  // nothing under the finger
  EXPECT_NEAR(cell(0).box()->position().y, -4.5f, 0.01f) << "the parked box jumps to the finger";
  release(at(1));
  EXPECT_EQ(cell(1).boxLevel, 2);
  EXPECT_EQ(cell(0).boxLevel, 0);
  EXPECT_EQ(storedCell(1), 2);
  EXPECT_FALSE(grid().selectedObject);
}

// Each gun takes its own range of boxes, and the box's level is the row the rig shoots with.
TEST_F(GridManagerTest, ABoxOnTheDamageCellSetsTheGunLevelTheGunAndTheBars) {
  struct Case {
    int gun, level;
    int gunDF;  // stored damage/fire-rate level of that gun
    const char* label;
  };
  // The gun's own level counts from the first box it takes: box 26 on gun 3, which starts at 15,
  // gives 26 - 15 + 1 = 12, and box 39 on gun 4 gives 39 - 27 + 1 = 13. The box at the top of a
  // range turns the label to MAX.
  const Case cases[] = {{1, 5, 5, "Lvl.1~8"},    {2, 9, 2, "Lvl.8~15"},    {2, 8, 1, "Lvl.8~15"},
                        {3, 15, 1, "Lvl.15~27"}, {3, 26, 12, "Lvl.15~27"}, {4, 39, 13, "MAX"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "gun " << c.gun << ", level " << c.level);
    freshStore();
    store.setInt("CurrentGun", c.gun);
    store.setInt("LastNewGun", c.gun);
    stored(0, c.level);
    loadMenu();
    ASSERT_TRUE(menu().tutorialPanel && menu().tutorialPanel->activeSelf()) << "first run";

    drag(0, kDF);
    frame();  // the tutorial panel's destruction comes at the end of the frame

    EXPECT_EQ(cell(kDF).boxLevel, c.level);
    EXPECT_EQ(PlayerPrefManager::getPowerUpLevel(), c.level) << "the row shot with is the box's level";
    EXPECT_EQ(PlayerPrefManager::getGunDamageFireRate(c.gun), c.gunDF);
    // A gun shows one part per level until it runs out of parts, hence the minimum.
    EXPECT_EQ(partsShown(c.gun), std::min(c.gunDF, static_cast<int>(gun(c.gun).gameObjects.size())));
    EXPECT_FLOAT_EQ(bar(menu().fillBarDamage), static_cast<float>(c.level) / 39.0f);
    EXPECT_FLOAT_EQ(bar(menu().fillBarFireRate), static_cast<float>(c.level) / 39.0f);
    // The range cell is empty here, yet its bar moves too: the three bars show the row the gun
    // shoots with, out of 39.
    EXPECT_FLOAT_EQ(bar(menu().fillBarRange), static_cast<float>(c.level) / 39.0f);
    EXPECT_EQ(levelSounds(), 1);
    EXPECT_EQ(world.find("TutorialPanel"), nullptr);
    EXPECT_EQ(PlayerPrefManager::getTutorial(), 1);
    EXPECT_EQ(label(kDF), c.label);
    EXPECT_EQ(cell(kDF).gameObject().getComponent<engine::SpriteRenderer>()->sprite, "Upgrade Cell Filled");
  }
}

TEST_F(GridManagerTest, AMergeOnTheDamageCellCountsAsADropOfTheNextLevel) {
  stored(0, 4);
  stored(kDF, 4);
  // Keeps the gun's own level in step with the box already in the slot, so the merge starts from a
  // consistent state.
  store.setInt("Gun 1 DF", 4);
  loadMenu();
  drag(0, kDF);
  EXPECT_EQ(cell(kDF).boxLevel, 5);
  EXPECT_EQ(merges(), 1);
  // A merge in the upgrade slot plays both sounds, unlike a merge between grid cells, which leaves
  // the level sound silent.
  EXPECT_EQ(levelSounds(), 1);
  EXPECT_EQ(PlayerPrefManager::getPowerUpLevel(), 5);
  EXPECT_EQ(PlayerPrefManager::getGunDamageFireRate(1), 5);
  EXPECT_EQ(partsShown(1), 5);
  EXPECT_FLOAT_EQ(bar(menu().fillBarDamage), 5.0f / 39.0f);
}

// A box taken out of an upgrade cell takes its upgrade with it, and the bars follow the row.
TEST_F(GridManagerTest, TheRangeCellStoresTheRangeLevelAndTakingABoxOutUndoesItsUpgrade) {
  stored(0, 6);
  stored(1, 3);
  loadMenu();
  drag(0, kRange);
  drag(1, kDF);
  EXPECT_EQ(PlayerPrefManager::getGunRange(1), 6);
  EXPECT_EQ(partsShown(1), 3);
  // The range box is a 6 and the damage box a 3, so a bar at 3/39 shows that the range box does
  // not set the row.
  EXPECT_FLOAT_EQ(bar(menu().fillBarRange), 3.0f / 39.0f) << "the row the rig shoots with";

  drag(kRange, 5);
  drag(kDF, 6);
  EXPECT_EQ(cell(5).boxLevel, 6);
  EXPECT_EQ(cell(6).boxLevel, 3);
  EXPECT_EQ(PlayerPrefManager::getGunRange(1), 0);
  EXPECT_EQ(PlayerPrefManager::getGunDamageFireRate(1), 0);
  EXPECT_EQ(partsShown(1), 0);
  // With no box left, gun 1 falls back to row 0. Gun 2 without a box would still have row 8, the
  // top of gun 1.
  EXPECT_EQ(PlayerPrefManager::getPowerUpLevel(), 0);
  EXPECT_FLOAT_EQ(bar(menu().fillBarDamage), 0.0f);
  EXPECT_EQ(cell(kDF).gameObject().getComponent<engine::SpriteRenderer>()->sprite, "Upgrade Cell Empty");
}

// A box stays with the gun it upgraded: a switch shows the chosen gun's own boxes,
// and taking one out changes that gun alone. No box is ever counted twice.
TEST_F(GridManagerTest, TheUpgradeCellsShowTheChosenGunsOwnBoxes) {
  // Makes gun 2 available, as the test switches to it below.
  store.setInt("LastNewGun", 2);
  stored(0, 8);
  stored(1, 6);
  stored(2, 10);
  loadMenu();
  drag(0, kDF);
  drag(1, kRange);

  // The switch swaps the contents of both upgrade cells: gun 1's 8 and 6 leave the display but
  // stay stored under gun 1, and gun 2's empty slots take their place.
  gun(2).setCurrentGun(2);
  EXPECT_EQ(cell(kDF).boxLevel, 0) << "gun 2 holds no box yet";
  EXPECT_EQ(cell(kRange).boxLevel, 0);
  EXPECT_EQ(boxPicture(kDF), "");
  EXPECT_EQ(label(kDF), "Lvl.8~15");
  EXPECT_EQ(PlayerPrefManager::getPowerUpLevel(), 8) << "a new gun starts at the top of the last one";
  EXPECT_FLOAT_EQ(bar(menu().fillBarDamage), 8.0f / 39.0f);
  EXPECT_EQ(PlayerPrefManager::getGunDamageFireRate(1), 8) << "gun 1 keeps its box";

  drag(2, kDF);
  // Box 10 is the third that gun 2 takes, after 8 and 9, so its own level is 3 while the row is
  // the box level, 10.
  EXPECT_EQ(PlayerPrefManager::getGunDamageFireRate(2), 3);
  EXPECT_EQ(PlayerPrefManager::getPowerUpLevel(), 10);

  gun(1).setCurrentGun(1);
  EXPECT_EQ(cell(kDF).boxLevel, 8);
  EXPECT_EQ(boxPicture(kDF), "Box Level 8");
  EXPECT_EQ(cell(kRange).boxLevel, 6);
  EXPECT_EQ(PlayerPrefManager::getPowerUpLevel(), 8);

  // Cell 0 has been empty since the first drag, so this is a plain move and takes the upgrade away
  // from gun 1, the gun chosen now.
  drag(kDF, 0);
  EXPECT_EQ(PlayerPrefManager::getGunDamageFireRate(1), 0);
  EXPECT_EQ(PlayerPrefManager::getGunDamageFireRate(2), 3) << "only the gun the box upgraded";

  gun(2).setCurrentGun(2);
  EXPECT_EQ(cell(kDF).boxLevel, 10);
  // The stored cell follows the chosen gun as well, so loading the menu again would show gun 2's
  // box.
  EXPECT_EQ(storedCell(kDF), 10);
  EXPECT_EQ(cell(0).boxLevel, 8);
  EXPECT_TRUE(store.pendingChanges().empty()) << "the pick is saved";
}

// The label of the damage/fire-rate cell as the frame draws it; "(not drawn)" when it is left out.
std::string drawnLabel(const engine::World& world, const engine::WorldText& label) {
  const engine::FontAtlas font(engine::embeddedFont());
  engine::DrawList drawn(font);
  drawn.gather(world, 540, 960);
  for (const engine::LabelDraw& line : drawn.labels())
    if (line.text == &label && line.fade > 0.0f) return line.text->text;
  return "(not drawn)";
}

TEST_F(GridManagerTest, AnUpgradeCellThatRefusesABoxSaysWhyOnScreen) {
  struct Case {
    int gun, held, box;
    const char* why;
  };
  // Gun 1 is refused a 9 because its range ends at 8, and an 8 on a held 8 for the same reason, as
  // the merge would make a 9. Gun 2 gives two different answers for a 5: the slot's minimum when
  // it is empty, and a request to clear it when it holds a 9.
  const Case cases[] = {
      {1, 0, 9, "gun 1 takes 1 to 8"},     {2, 0, 5, "needs level 8 or more"}, {4, 0, 20, "needs level 27 or more"},
      {2, 9, 5, "take the box out first"}, {1, 8, 8, "gun 1 takes 1 to 8"},  // the merge would make a 9
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "gun " << c.gun << ", holding " << c.held << ", box " << c.box);
    freshStore();
    store.setInt("CurrentGun", c.gun);
    store.setInt("LastNewGun", c.gun);
    // The gun's own level must match the held box, or the setup would contradict itself: gun 2
    // holding a 9 is stored as level 2, and an empty slot as 0.
    store.setInt("Gun " + std::to_string(c.gun) + " DF", GunLadder::levelOfBox(c.gun, c.held));
    stored(kDF, c.held);
    stored(0, c.box);
    loadMenu();
    const engine::WorldText& text = *cell(kDF).gameObject().getComponent<DamageFireRateGrid>()->damageFireRateText;
    // Read before the drag, since the refusal replaces the text for a while.
    const std::string range = label(kDF);

    drag(0, kDF);

    EXPECT_EQ(cell(0).boxLevel, c.box) << "the box went back";
    EXPECT_EQ(cell(kDF).boxLevel, c.held);
    EXPECT_EQ(drawnLabel(world, text), c.why);
    // Waits just past the refusal time, so the comparison does not fall on the very moment the
    // text changes back.
    advance(DamageFireRateGrid::kRefusalSeconds + 0.1f);
    EXPECT_EQ(drawnLabel(world, text), range) << "then the cell shows what it takes again";
  }
}

TEST_F(GridManagerTest, StoredLevelsOutsideWhatTheGridCanShowLeaveTheMenuRunning) {
  // Two equal boxes at the largest int would merge if equality were the sole test, and adding 1 to
  // that level would overflow; the limit on pictures has to come first.
  stored(0, INT_MAX);
  stored(1, INT_MAX);
  stored(2, -7);
  stored(3, 40);
  store.setInt("CurrentGun", 9);
  stored(4, 2);
  loadMenu();
  EXPECT_EQ(cell(2).boxLevel, 0) << "a level below 0 is an empty cell";
  EXPECT_EQ(boxPicture(2), "");
  EXPECT_TRUE(log.contains("Cell 3: no picture for box level 40"));

  drag(0, 1);
  EXPECT_EQ(cell(1).boxLevel, INT_MAX) << "no merge past the last picture, and no overflow";
  EXPECT_EQ(cell(0).boxLevel, INT_MAX);

  drag(4, kDF);  // gun 9 has no menu gun
  // The drop is accepted even without a menu gun for number 9: the level is kept and the row set
  // to 2, while the missing gun is just logged.
  EXPECT_EQ(cell(kDF).boxLevel, 2);
  EXPECT_EQ(PlayerPrefManager::getPowerUpLevel(), 2);
  EXPECT_TRUE(log.contains("No menu gun for gun number 9"));
  EXPECT_EQ(label(kDF), "Lvl.1~8") << "an unknown gun keeps the cell's label";
}

TEST_F(GridManagerTest, CellsWriteTheirLevelsWhenTheMenuIsLeft) {
  loadMenu();
  // Changes the cell without touching the store, so a 7 found there later must have been written
  // while the menu was closing.
  cell(3).boxLevel = 7;  // as a box the shop placed in memory only
  // Loading scene 1 again destroys the current cells and builds new ones, so the later cell(3)
  // refers to a different object.
  world.loadSceneNow(1);
  EXPECT_EQ(storedCell(3), 7);
  EXPECT_TRUE(store.pendingChanges().empty());
  EXPECT_EQ(cell(3).boxLevel, 7) << "the new menu reads it back";
  // Nine grid cells and two upgrade cells make eleven lines, which shows that unchanged cells
  // write their level too.
  EXPECT_GE(log.countText("Save Value"), 11);
}

TEST_F(GridManagerTest, AnUpgradeCellShowsTheRangeOfTheStoredGunOrMaxAndItsBackground) {
  struct Case {
    int gun, level;
    const char* label;
    const char* background;
  };
  // Level 12 on gun 1 is above its top of 8 and still shows MAX. An empty slot shows the plain
  // range and the empty background, as for guns 2 and 4 here.
  const Case cases[] = {
      {1, 3, "Lvl.1~8", "Upgrade Cell Filled"},  {1, 8, "MAX", "Upgrade Cell Filled"},
      {1, 12, "MAX", "Upgrade Cell Filled"},     {2, 0, "Lvl.8~15", "Upgrade Cell Empty"},
      {2, 15, "MAX", "Upgrade Cell Filled"},     {3, 20, "Lvl.15~27", "Upgrade Cell Filled"},
      {4, 0, "Lvl.27~39", "Upgrade Cell Empty"}, {4, 39, "MAX", "Upgrade Cell Filled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "gun " << c.gun << ", level " << c.level);
    freshStore();
    store.setInt("CurrentGun", c.gun);
    stored(kDF, c.level);
    loadMenu();
    EXPECT_EQ(label(kDF), c.label);
    EXPECT_EQ(cell(kDF).gameObject().getComponent<engine::SpriteRenderer>()->sprite, c.background);
    // The cell's lower limit must agree with the ladder that the drop rules use; for gun 3 both
    // give 15.
    EXPECT_EQ(cell(kDF).minValue, GunLadder::boxesOf(c.gun).first);
  }
}

}  // namespace

// A box dragged onto the shop leaves the grid for cash, from any cell: half of
// what its level costs today, doubled for each level above the box on sale and
// halved for each below, at least 1. So no box ever jams the grid.
class GridSaleTest : public GridManagerTest {
 protected:
  // Gives the size as floats, the form in which widgetCentre needs it to place a control on the
  // screen.
  engine::Vec2 window() const {
    return {static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight())};
  }
  // Holds the button for one frame over the control before letting go, so the menu sees the box
  // arrive there and then the release. The control must exist in the scene, as the result of find
  // is dereferenced.
  void dragTo(int fromCell, const char* control) {
    press(at(fromCell));
    input.setPointer(engine::widgetCentre(*world.find(control), window()));
    frame();
    input.setMouseButton(false);
    frame();
  }
  int sales() const { return menu().sellSound->playCount(); }
};

TEST_F(GridSaleTest, ABoxDroppedOnTheShopSellsForWhatItsLevelIsWorthToday) {
  struct Case {
    const char* what;
    int currentGift, turns, level, paid;
  };
  // The box on sale has level currentGift + 1. At gift 0, level 1 pays 50 and level 3 pays 50 * 4
  // = 200. At gift 10 the box on sale is an 11; level 10 pays 100, so an 11 is worth 200 and a 16
  // pays 200 * 32 = 6400. Level 2 is nine halvings down, less than 1, and is raised to 1.
  const Case cases[] = {
      {"the box on sale, at the first price", 0, 0, 1, 50},    {"two levels above it", 0, 0, 3, 200},
      {"a level below the box on sale", 10, 100, 10, 100},     {"a box far below it still fetches 1", 10, 100, 2, 1},
      {"a box no gun takes, far above it", 10, 100, 16, 6400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freshStore();
    // An odd starting amount shows that the price is added to the cash and does not replace it.
    store.setInt("Cash", 7);
    store.setInt("CurrentGift", c.currentGift);
    store.setInt("CurrentGiftTurns", c.turns);
    stored(4, c.level);
    loadMenu();
    press(at(4));
    // Moves the box a little but stays over its own cell, so the release further down parks it
    // instead of dropping it elsewhere, and dragTo can pick it up again.
    pointerAt(at(4) + engine::Vec3(0.2f, 0.0f, 0.0f));
    frame();
    EXPECT_EQ(menu().buyCaption->text, MainMenuUi::kSellCaption) << "BUY reads SELL while a box is held";
    EXPECT_EQ(menu().gridBoxText->text, std::to_string(c.paid)) << "and shows what it would fetch";
    input.setMouseButton(false);
    frame();
    dragTo(4, "BuyButton");
    EXPECT_EQ(PlayerPrefManager::getCash(), 7 + c.paid);
    EXPECT_EQ(menu().cashText->text, std::to_string(7 + c.paid));
    EXPECT_EQ(cell(4).boxLevel, 0);
    EXPECT_EQ(boxPicture(4), "");
    EXPECT_EQ(storedCell(4), 0);
    EXPECT_TRUE(store.pendingChanges().empty()) << "the sale is saved in its frame";
    EXPECT_EQ(sales(), 1);
    // With no box held after the sale, the caption must return to BUY.
    EXPECT_EQ(menu().buyCaption->text, "BUY");
  }
}

TEST_F(GridSaleTest, OnlyTheShopBuysABoxAndABoxSoldOffTheGunSlotResetsTheGun) {
  stored(0, 3);
  stored(kDF, 5);
  // Matches the 5 in the slot, so the 0 expected after the sale is a real reset and not a value
  // that was missing from the start.
  store.setInt("Gun 1 DF", 5);
  loadMenu();
  dragTo(0, "GiftButton");
  dragTo(0, "PlayButton");
  // Both controls are tried before the check; a sale on either would have emptied the cell.
  EXPECT_EQ(cell(0).boxLevel, 3) << "dropped on another control, the box springs back";
  EXPECT_EQ(cell(0).box()->position(), at(0));
  EXPECT_EQ(PlayerPrefManager::getCash(), 100);
  EXPECT_EQ(sales(), 0);

  dragTo(kDF, "BuyButton");
  EXPECT_EQ(cell(kDF).boxLevel, 0);
  EXPECT_EQ(storedCell(kDF), 0);
  // Cash starts at its default of 100. The box on sale is level 1, so a 5 lies four levels above
  // it and pays 50 * 2 * 2 * 2 * 2 = 800, which makes 900.
  EXPECT_EQ(PlayerPrefManager::getCash(), 100 + 50 * 16);
  EXPECT_EQ(store.getInt("Gun 1 DF", -1), 0) << "as when the box is dragged out onto the grid";
  EXPECT_EQ(PlayerPrefManager::getPowerUpLevel(), 0);
  EXPECT_EQ(label(kDF), "Lvl.1~8");
}

// The gun panel and the settings panel lie over the grid: a press inside one,
// on a control or between them, belongs to the panel, and no finger sliding on
// it moves, merges or upgrades a box behind it, a parked one included.
TEST_F(GridManagerTest, APanelOverTheGridTakesEveryPressInsideIt) {
  struct Case {
    const char* panel;
    const char* opener;
  };
  for (const Case c : {Case{"GunPanel", "GunsButton"}, Case{"SettingsPanel", "SettingsButton"}}) {
    SCOPED_TRACE(c.panel);
    freshStore();
    // Nine equal boxes make a leak easy to see: any drag that got through the panel would merge
    // two of them, and a 3 also fits the empty slot of gun 1.
    for (int index = 0; index < 9; ++index) stored(index, 3);
    stored(kDF, 0);
    loadMenu();
    // Leaves a box selected before the panel opens, because a parked box reacts to a press
    // anywhere and could be moved without its cell being touched.
    press(at(8));
    release(at(8));  // parked over its own cell
    ASSERT_TRUE(grid().selectedObject);
    world.find(c.opener)->getComponent<engine::Button>()->press();
    // Gives the panel half a second after the button press before the fingers start on it.
    advance(0.5f);
    for (int index = 0; index < 9; ++index) {
      press(at(index));
      // The remainder wraps the last cell round to the first: from 8 the drag goes to 0.
      release(at((index + 1) % 9));
      press(at(index));
      release(at(kDF));
    }
    for (int index = 0; index < 9; ++index) {
      EXPECT_EQ(cell(index).boxLevel, 3) << index;
      EXPECT_EQ(cell(index).box()->position(), at(index)) << index;
    }
    EXPECT_EQ(cell(kDF).boxLevel, 0);
    EXPECT_EQ(merges(), 0);
    EXPECT_EQ(PlayerPrefManager::getPowerUpLevel(), 0);
  }
}

// Each kind of drop that lands has its own sound, and a drop that springs back none.
TEST_F(GridManagerTest, EveryDropThatLandsHasItsSound) {
  struct Case {
    const char* what;
    int from, to;
    int merge, level, move;
  };
  // The setup makes each outcome certain: cells 0 and 1 both hold a 2 and merge, cell 5 is empty,
  // the gun slot of gun 1 takes a 2, and cell 2 holds a 4, which refuses it.
  const Case cases[] = {
      {"a merge", 0, 1, 1, 0, 0},
      {"a move to an empty cell", 0, 5, 0, 0, 1},
      {"a box on the gun slot", 0, kDF, 0, 1, 0},
      {"a box that springs back", 0, 2, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freshStore();
    stored(0, 2);
    stored(1, 2);
    stored(2, 4);
    // Loads the menu anew in each round, so the play counts start from 0 and can be compared
    // directly.
    loadMenu();
    drag(c.from, c.to);
    EXPECT_EQ(merges(), c.merge);
    EXPECT_EQ(levelSounds(), c.level);
    EXPECT_EQ(grid().dropSound->playCount(), c.move);
  }
}
