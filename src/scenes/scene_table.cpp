#include "scenes/scene_table.h"

#include "scenes/main_menu_scene.h"
#include "scenes/splash_scene.h"

void registerScenes(engine::World& world, const GameContent& /*content*/) {
  world.registerScene(kSplashScene, buildSplashScene);
  world.registerScene(kMainMenuScene, buildMainMenuScene);
}
