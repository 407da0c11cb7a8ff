/*
 * Builds the main menu into the world it is given: a fixed camera, the gun models, the merge grid,
 * the menu controller with its four sounds, and the canvas. Construction runs from shared objects
 * to their users. The same gun pointers go first to the grid and then to the panels, and the
 * controller has its sounds before the canvas is built around it.
 */
#include "scenes/main_menu_scene.h"

#include "menu/main_menu_ui.h"
#include "platform/audio/sound_source.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "scenes/prefabs/gun_holder.h"
#include "scenes/prefabs/menu_panels.h"
#include "scenes/prefabs/merge_grid.h"
#include "scenes/prefabs/settings_panel.h"

namespace {

constexpr float kViewHalfHeight = 5.0f;  // world units from the screen's middle to its top

void buildCamera(engine::World& world) {
  engine::GameObject& object = world.create("Main Camera");
  object.setTag(engine::Camera::kMainTag);
  object.setPosition({0.0f, 0.0f, -10.0f});
  engine::Camera& camera = object.addComponent<engine::Camera>();
  camera.orthographic = true;
  // Half the height, so the view covers y from -5 to 5; the guns at y 3 and the grid at 0.15 are
  // placed for that range.
  camera.orthographicSize = kViewHalfHeight;
}

engine::Ref<engine::SoundSource> menuSound(engine::World& world, engine::GameObject& menu, const char* name,
                                           const char* clip) {
  auto& sound = world.create(name, &menu).addComponent<engine::SoundSource>();
  sound.clip = clip;
  sound.length = 0.25f;
  return sound;
}

// Every control of the menu, its panels' included, sounds when pressed.
void soundEveryControl(engine::GameObject& canvas, MainMenuUi& menu) {
  std::vector<engine::Button*> buttons;
  canvas.getComponentsInChildren(buttons, true);
  for (engine::Button* button : buttons) button->onClick(menu, &MainMenuUi::playPressSound);
}

// The holder struct is local, but its objects belong to the world, so the returned pointers
// outlive this call.
std::vector<UpgradeGun*> buildGuns(engine::World& world) {
  GunHolder holder = buildGunHolder(world, nullptr);
  holder.root.setPosition({0.0f, 3.0f, 0.0f});
  holder.root.setEulerAngles({0.0f, -90.0f, 0.0f});  // the barrel points right, across the screen
  holder.root.setLocalScale(engine::Vec3(1.4f));
  return holder.guns;
}

}  // namespace

void buildMainMenuScene(engine::World& world, const GiftBoxTable& giftBoxes, const std::string& moreGames) {
  buildCamera(world);
  const std::vector<UpgradeGun*> guns = buildGuns(world);
  MergeGrid grid = buildMergeGrid(world, nullptr, {0.0f, 0.15f, 0.0f});
  for (UpgradeGun* gun : guns) grid.grid.menuGuns.emplace_back(*gun);
  engine::GameObject& controller = world.create("MainManuUi");
  MainMenuUi& menu = controller.addComponent<MainMenuUi>();
  menu.GiftBoxTable = giftBoxes;
  menu.pressSound = menuSound(world, controller, "PressSound", "tick");
  menu.buySound = menuSound(world, controller, "BuySound", "cash");
  menu.giftSound = menuSound(world, controller, "GiftSound", "gift");
  menu.sellSound = menuSound(world, controller, "SellSound", "sell");
  engine::GameObject& canvas = buildMenuPanels(world, menu, guns);
  // Needs the child "MainMenu" of the canvas, so the panels must be built first.
  buildSettings(world, *canvas.findChild("MainMenu"), moreGames);
  // Stays last: it walks the buttons that exist now, and a control added afterwards would make no
  // press sound.
  soundEveryControl(canvas, menu);
}
