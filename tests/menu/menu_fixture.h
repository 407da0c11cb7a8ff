#pragma once
// Behaviour tests of the main menu on the real scene 1: the World with tweens,
// physics, scripted input, the simulated ad network and the ad manager, the
// menu built from a gift-box table of the test's choosing, and helpers that
// drag boxes with the pointer the way a finger would.

#include <string>

#include "menu/cell_data.h"
#include "menu/gift_box_table.h"
#include "menu/grid_manager.h"
#include "menu/main_menu_ui.h"
#include "platform/ads/simulated_ad_network.h"
#include "platform/input/scripted_input.h"
#include "platform/physics/physics.h"
#include "platform/tween/tweens.h"
#include "support/game_test.h"

class MenuTest : public GameTest {
 protected:
  MenuTest();
  ~MenuTest() override;

  // Loads scene 1 on the store as the test left it, with the shop of `table`.
  void loadMenu() { loadMenu(shopTable()); }
  void loadMenu(const GiftBoxTable& table);
  void freshStore();                             // leaves the menu (its cells save), then starts from an empty store
  static GiftBoxTable shopTable(int rows = 14);  // turns 5, 7, 9, ...; pictures "Shop i"

  CellData& cell(int index) const;  // by myIndex, grid and upgrade cells alike
  GridManager& grid() const { return *GridManager::instance; }
  MainMenuUi& menu() const { return *MainMenuUi::instance; }
  std::string boxPicture(int index) const;  // the sprite on the cell's box, "" while it is hidden

  void pointerAt(engine::Vec3 point);   // moves the pointer over a world point
  void press(engine::Vec3 point);       // pointer down there, one frame
  void release(engine::Vec3 point);     // moves there while down, then up, one frame each
  void drag(int fromCell, int toCell);  // a whole drag from one cell's box to another cell
  engine::Vec3 at(int index) const;     // a cell's world position

  engine::Tweens tweens;
  engine::Physics physics{world};
  engine::ScriptedInput input;
  engine::SimulatedAdNetwork ads{engine::SimulatedAdNetwork::Options{}};
};
