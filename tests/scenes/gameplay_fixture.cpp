/*
 * Sets up the world that scene tests run in and gives them short ways to act on it and read it.
 * Construction adds the tweens and then registers the scenes, but loads none; a test does that
 * through playLevel, which stores the level number before loading scene 2. The lookup helpers
 * search by object name and answer a missing object with false or a marker text.
 */
#include "scenes/gameplay_fixture.h"

#include "hubs/level.h"
#include "hubs/player_pref_manager.h"
#include "scenes/scene_table.h"
#include "scenes/services_prefab.h"

GameplayTest::~GameplayTest() {
  world.destroyAll();  // while the tweens still exist
  world.removeSystem(tweens);
  // These two are static and would otherwise carry over into the next test of the same process.
  ReferenceManager::gameIndex = 1;
  Level::AddGunOnBullet = 0;
}

void AnalyticsRecorder::design(const std::string& name, float value) {
  // The cast drops the fraction, so a value of 3.7 is recorded as 3.
  sent.push_back("game " + name + " " + std::to_string(static_cast<int>(value)));
}

void AnalyticsRecorder::logEvent(const std::string& name, const engine::EventParameters& parameters) {
  std::string line = "app " + name;
  for (const auto& [key, text] : parameters) line += " " + text;
  sent.push_back(line);
}

GameplayTest::GameplayTest() : content(loadGameContent(TRACKFIRE_SOURCE_DIR "/data")) {
  world.addSystem(tweens);
  world.provide(tweens);
  registerScenes(world, content);
}

void GameplayTest::startServices() {
  world.provide<engine::GameAnalytics>(analytics);
  world.provide<engine::AppAnalytics>(analytics);
  build([&] { buildServices(world, content.tuning.ads); });
}

void GameplayTest::playLevel(int storedLevel) {
  PlayerPrefManager::setLevel(storedLevel);
  world.loadSceneNow(2);
  frame();
}

void GameplayTest::completeLevel() { hub().missionComplete(); }

bool GameplayTest::press(const std::string& button) {
  engine::GameObject* object = world.find(button);
  engine::Button* control = object ? object->getComponent<engine::Button>() : nullptr;
  // A missing object, an object without a Button and a button that ignored the press all give
  // false, so the result alone does not tell them apart.
  return control && control->press();
}

CallCounter& GameplayTest::listen(MissionEvent& event) {
  CallCounter* probe = nullptr;
  // The world owns the probe, so the returned reference lasts no longer than the probe's object.
  build([&] { probe = &world.create("probe").addComponent<CallCounter>(); });
  event.subscribe<&CallCounter::count>(*probe);
  return *probe;
}

std::string GameplayTest::label(const std::string& name) const {
  engine::GameObject* object = world.find(name);
  engine::Text* text = object ? object->getComponent<engine::Text>() : nullptr;
  // The marker carries the name, so a failed comparison shows which label was absent.
  return text ? text->text : "<no label " + name + ">";
}

bool GameplayTest::shown(const std::string& name) const {
  engine::GameObject* object = world.find(name);
  return object && object->activeInHierarchy();
}
