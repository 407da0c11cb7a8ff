/*
 * Sets up and tears down the world that a behaviour test runs in, clearing the global audio pause
 * at both ends.
 */
#include "support/game_test.h"

GameTest::GameTest() {
  world.provide<engine::Store>(store);
  engine::AudioListener::setPaused(false);
}

GameTest::~GameTest() {
  world.destroyAll();
  engine::AudioListener::setPaused(false);
}

void GameTest::loadScene(int index, const std::function<void(engine::World&)>& build) {
  world.registerScene(index, build);
  world.loadSceneNow(index);
}
