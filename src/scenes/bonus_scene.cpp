#include "scenes/bonus_scene.h"

#include "flow/globel_event_system.h"
#include "platform/physics/box_collider.h"
#include "run/exit_gate.h"
#include "scenes/palette.h"
#include "run/spline_move.h"
#include "scenes/prefabs/rig.h"
#include "scenes/scene_holders.h"
#include "scenes/ui_builder.h"

namespace {

constexpr float kTrackLength = 150.0f;

// The way out at the end of the bonus track, wide enough that no rig slips past.
void buildExitGate(engine::World& world) {
  engine::GameObject& gate = world.create("ExitGate");
  gate.setPosition({0.0f, 0.0f, kTrackLength});
  engine::BoxCollider& volume = gate.addComponent<engine::BoxCollider>();
  volume.isTrigger = true;
  volume.size = {10.0f, 4.0f, 1.0f};
  volume.center = {0.0f, 2.0f, 0.0f};
  gate.addComponent<ExitGate>();
}

}  // namespace

void buildBonusScene(engine::World& world) {
  ReferenceManager& registry = buildRegistry(world);
  SplineMove& mover = *buildBonusRig(world).getComponent<SplineMove>();
  registry.spline_Move = mover;
  engine::GameObject& end = world.create("LastPoint");
  end.setPosition({0.0f, 0.0f, kTrackLength + 5.0f});  // past the exit gate
  mover.LastPoint = end;
  buildExitGate(world);

  engine::GameObject& canvas = makeCanvas(world, "BonusCanvas");
  engine::GameObject& panel = makePanel(world, canvas, "BonusUi");
  engine::Button& start = makeButton(world, panel, "BonusStartButton", {{0.5f, 0.2f}, {0, 0}, {700, 200}}, "TAP TO START", palette::kGo);
  start.onClick(*registry.GlobelEventSystem, &GlobelEventSystem::MissionStarted);
  start.onClick<engine::Button>(start, [](engine::Button& self) { self.gameObject().setActive(false); });
}
