/*
 * Ties each scene index to the function that builds it, so a load by index runs the matching
 * builder.
 */
#include "scenes/scene_table.h"

#include "scenes/bonus_scene.h"
#include "scenes/gameplay_scene.h"
#include "scenes/main_menu_scene.h"
#include "scenes/splash_scene.h"

void registerScenes(engine::World& world, const GameContent& content) {
  world.registerScene(kSplashScene, [&content](engine::World& w) { buildSplashScene(w, content); });
  // This builder and the bonus one receive just their own part of the content.
  world.registerScene(kMainMenuScene, [&content](engine::World& w) { buildMainMenuScene(w, content.giftBoxes); });
  world.registerScene(kGameplayScene, [&content](engine::World& w) { buildGameplayScene(w, content); });
  world.registerScene(kBonusScene, [&content](engine::World& w) { buildBonusScene(w, content.bonusLevel); });
}
