#include "scenes/main_menu_scene.h"

#include "scenes/palette.h"
#include "scenes/scene_table.h"
#include "scenes/ui_builder.h"

void buildMainMenuScene(engine::World& world) {
  engine::GameObject& canvas = makeCanvas(world, "MainMenuCanvas");
  engine::GameObject& panel = makePanel(world, canvas, "MainMenu", palette::kSky);
  engine::Button& play = makeButton(world, panel, "PlayButton", {{0.5f, 0.15f}, {0, 0}, {600, 180}}, "PLAY", palette::kGo);
  play.onClick<engine::Button>(play, [](engine::Button& self) { self.world().loadScene(kGameplayScene); });
}
