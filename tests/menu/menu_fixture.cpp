/*
 * Builds the world that the menu tests run in and turns cell numbers into pointer gestures. The
 * constructor registers the systems, creates the ad manager and lets its first ads load before a
 * test begins. Loading the menu replaces scene 1, after which cells are found by object name, and
 * a drag is a press at one cell's position followed by a release at another's.
 */
#include "menu/menu_fixture.h"

#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/main_menu_scene.h"
#include "services/mediation_manager.h"

MenuTest::MenuTest() {
  world.addSystem(physics);
  world.addSystem(input);
  world.provide<engine::Input>(input);
  world.addSystem(tweens);
  world.provide<engine::Tweens>(tweens);
  world.addSystem(ads);
  world.provide<engine::AdNetwork>(ads);
  build([&] { world.create("Ads").addComponent<MediationManager>(); });
  advance(0.6f);  // the ads have loaded
}

MenuTest::~MenuTest() { world.destroyAll(); }

GiftBoxTable MenuTest::shopTable(int rows) {
  GiftBoxTable table;
  // Row 0 asks for 5 turns, and row 13, the last of the default 14, for 5 + 2 * 13 = 31.
  for (int i = 0; i < rows; ++i) table.rows.push_back({"Shop " + std::to_string(i), 5 + 2 * i});
  return table;
}

void MenuTest::loadMenu(const GiftBoxTable& table) {
  loadScene(1, [table](engine::World& w) { buildMainMenuScene(w, table); });
  frame();
}

void MenuTest::freshStore() {
  loadScene(9, [](engine::World&) {});
  // Emptying the store before leaving would let the departing cells write their old boxes into it.
  store = engine::MemoryStore();
}

CellData& MenuTest::cell(int index) const {
  engine::GameObject* object = world.find("Cell " + std::to_string(index));
  CellData* data = object ? object->getComponent<CellData>() : nullptr;
  if (!data) std::abort();  // the scene lost a cell: every test of it would be meaningless
  return *data;
}

std::string MenuTest::boxPicture(int index) const {
  const auto* picture = cell(index).box()->getComponent<engine::SpriteRenderer>();
  return picture->enabled() ? picture->sprite : "";
}

engine::Vec3 MenuTest::at(int index) const { return cell(index).gameObject().position(); }

void MenuTest::pointerAt(engine::Vec3 point) {
  const engine::Vec3 screen = engine::Camera::main(world)->worldToScreenPoint(point);
  input.setPointer({screen.x, screen.y});
}

void MenuTest::press(engine::Vec3 point) {
  pointerAt(point);
  input.setMouseButton(true);
  frame();
}

void MenuTest::release(engine::Vec3 point) {
  pointerAt(point);
  // This frame runs with the button still down, so the move is seen before the drop.
  frame();
  input.setMouseButton(false);
  frame();
}

void MenuTest::drag(int fromCell, int toCell) {
  press(at(fromCell));
  release(at(toCell));
}
