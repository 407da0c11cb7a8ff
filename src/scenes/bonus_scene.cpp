#include "scenes/bonus_scene.h"

#include "flow/globel_event_system.h"
#include "scenes/scene_holders.h"
#include "scenes/ui_builder.h"

namespace {

const engine::Color kGo{0.3f, 0.85f, 0.3f, 1.0f};
constexpr float kTrackLength = 150.0f;

}  // namespace

void buildBonusScene(engine::World& world) {
  ReferenceManager& registry = buildRegistry(world);
  engine::GameObject& rig = world.create("Player");
  rig.setTag("Player");
  world.create("Character", &rig);
  world.create("ExitGate").setPosition({0.0f, 0.0f, kTrackLength});

  engine::GameObject& canvas = makeCanvas(world, "BonusCanvas");
  engine::GameObject& panel = makePanel(world, canvas, "BonusUi");
  engine::Button& start = makeButton(world, panel, "BonusStartButton", {{0.5f, 0.2f}, {0, 0}, {700, 200}}, "TAP TO START", kGo);
  start.onClick(*registry.GlobelEventSystem, &GlobelEventSystem::MissionStarted);
  start.onClick<engine::Button>(start, [](engine::Button& self) { self.gameObject().setActive(false); });
}
