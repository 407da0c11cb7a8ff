#include "scenes/main_menu_scene.h"

#include "scenes/scene_table.h"
#include "scenes/ui_builder.h"

namespace {

const engine::Color kBackground{0.2f, 0.7f, 0.95f, 1.0f};
const engine::Color kPlayColor{0.3f, 0.85f, 0.3f, 1.0f};

}  // namespace

void buildMainMenuScene(engine::World& world) {
  engine::GameObject& canvas = makeCanvas(world, "MainMenuCanvas");
  engine::GameObject& panel = makePanel(world, canvas, "MainMenu", kBackground);
  engine::Button& play = makeButton(world, panel, "PlayButton", {{0.5f, 0.15f}, {0, 0}, {600, 180}}, "PLAY", kPlayColor);
  play.onClick<engine::Button>(play, [](engine::Button& self) { self.world().loadScene(kGameplayScene); });
}
