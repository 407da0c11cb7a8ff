/*
 * Repairs the saved store, then registers a builder for each scene index. Registering only records
 * the builders, which read the content when a scene is built. Without a store service the repair
 * is skipped and the scenes are registered all the same.
 */
#include "scenes/scene_table.h"

#include "hubs/store_repair.h"
#include "platform/store/store.h"
#include "scenes/bonus_scene.h"
#include "scenes/gameplay_scene.h"
#include "scenes/main_menu_scene.h"
#include "scenes/prefabs/merge_grid.h"
#include "scenes/splash_scene.h"

void registerScenes(engine::World& world, const GameContent& content) {
  // The store was loaded with the World: what it holds is put in range before any scene reads it.
  if (engine::Store* store = world.findService<engine::Store>()) {
    // The limits come from the game's own tables: box levels, grid cells as columns times rows,
    // and one turn count per gift box row, in row order.
    StoreLimits limits{{}, kBoxLevels, kGridColumns * kGridRows};
    for (const GiftBoxRow& row : content.giftBoxes.rows) limits.giftTurns.push_back(row.turns);
    repairStore(*store, world.log(), limits);
  }
  world.registerScene(kSplashScene, [&content](engine::World& w) { buildSplashScene(w, content); });
  world.registerScene(kMainMenuScene, [&content](engine::World& w) {
    buildMainMenuScene(w, content.giftBoxes, content.tuning.moreGames);
  });
  world.registerScene(kGameplayScene, [&content](engine::World& w) { buildGameplayScene(w, content); });
  world.registerScene(kBonusScene, [&content](engine::World& w) { buildBonusScene(w, content.bonusLevel); });
}
