/*
 * Builds the bonus level in one pass: registry, rig, track, screens, then the exit gate. Each step
 * hands something to a later one, so the order matters. The mover gets its end point from the
 * placed track, the start button needs the registry's event hub, and the gate takes the tally that
 * the screens create. That tally links the HUD, the gate and the total panel.
 */
#include "scenes/bonus_scene.h"

#include "hubs/global_event_system.h"
#include "platform/physics/box_collider.h"
#include "rig/spline_move.h"
#include "scenes/game_screens.h"
#include "scenes/layout_prefab.h"
#include "scenes/prefabs/palette.h"
#include "scenes/prefabs/rig.h"
#include "scenes/prefabs/track_shapes.h"
#include "scenes/prefabs/ui_builder.h"
#include "scenes/scene_holders.h"
#include "track/bonus_tally.h"
#include "track/exit_gate.h"

namespace {

constexpr float kExitBeforeEnd = 6.0f;  // the exit gate stands this far before the track's end
const engine::Vec4 kArch{1.0f, 0.8f, 0.2f, 1.0f};
const engine::Vec4 kExitGlass{1.0f, 0.9f, 0.4f, 0.35f};

// The way out near the end of the bonus track, wide enough that no rig slips past.
void buildExitGate(engine::World& world, float z, BonusTally& tally) {
  engine::GameObject& gate = world.create("ExitGate");
  gate.setPosition({0.0f, 0.0f, z});
  engine::BoxCollider& volume = gate.addComponent<engine::BoxCollider>();
  // A trigger reports the rig's entry without blocking it. The box reaches from x -5 to 5 and y 0
  // to 4, well beyond the posts at ±1.9, so running around the visible arch still counts as
  // leaving.
  volume.isTrigger = true;
  volume.size = {10.0f, 4.0f, 1.0f};
  volume.center = {0.0f, 2.0f, 0.0f};
  gate.addComponent<ExitGate>().tally = tally;
  for (const float side : {-1.0f, 1.0f})
    makeShape(world, gate, "Post", engine::Mesh::Cube, {side * 1.9f, 1.75f, 0.0f}, {0.35f, 3.5f, 0.35f}, kArch);
  makeShape(world, gate, "Lintel", engine::Mesh::Cube, {0.0f, 3.6f, 0.0f}, {4.2f, 0.5f, 0.4f}, kArch);
  makeShape(world, gate, "Glass", engine::Mesh::Quad, {0.0f, 1.75f, 0.0f}, {3.5f, 3.5f, 1.0f}, kExitGlass);
  makeWorldLabel(world, gate, {0.0f, 4.4f, 0.0f}, 0.8f, "EXIT");
}

// The tally sits on the canvas, not on a panel, so hiding the total panel leaves the tally itself
// active. The returned reference points to that component, which the canvas owns.
BonusTally& buildScreens(engine::World& world, GlobalEventSystem& hub) {
  engine::GameObject& canvas = makeCanvas(world, "BonusCanvas");
  BonusTally& tally = canvas.addComponent<BonusTally>();
  engine::GameObject& panel = makePanel(world, canvas, "BonusUi");
  makeLabel(world, panel, "LevelCaption", {{0.5f, 1.0f}, {0, -70}, {300, 60}}, "LEVEL", 48.0f);
  makeLabel(world, panel, "Level_Text", {{0.5f, 1.0f}, {0, -140}, {300, 90}}, "BONUS", 80.0f);
  tally.cashText = &currencyBar(world, panel, "CashBar", "Cash_txt", 0.2f, palette::kCash, "cash");
  tally.diamondText = &currencyBar(world, panel, "DiamondBar", "Diamond_txt", 0.8f, palette::kDiamond, "diamond");
  engine::Button& start =
      makeButton(world, panel, "BonusStartButton", {{0.5f, 0.2f}, {0, 0}, {700, 200}}, "TAP TO START", palette::kGo);
  start.onClick(hub, &GlobalEventSystem::missionStarted);
  // One tap starts the run and also switches the button off, so it cannot be tapped a second time.
  start.onClick<engine::Button>(start, [](engine::Button& self) { self.gameObject().setActive(false); });

  engine::GameObject& total = makePanel(world, canvas, "BonusTotal", palette::kShade);
  makeLabel(world, total, "Title", {{0.5f, 0.75f}, {0, 0}, {1000, 160}}, "BONUS COLLECTED", 96.0f);
  makeImage(world, total, "CashIcon", {{0.5f, 0.55f}, {-200, 0}, {130, 130}}, palette::kCash, "cash");
  tally.totalCashText = &makeLabel(world, total, "TotalCash", {{0.5f, 0.55f}, {80, 0}, {400, 130}}, "+0", 96.0f);
  makeImage(world, total, "DiamondIcon", {{0.5f, 0.43f}, {-200, 0}, {130, 130}}, palette::kDiamond, "diamond");
  tally.totalDiamondText = &makeLabel(world, total, "TotalDiamonds", {{0.5f, 0.43f}, {80, 0}, {400, 130}}, "+0", 96.0f);
  // The tally keeps the panel so that it can still reach it once it is switched off below.
  tally.totalPanel = &total;
  total.setActive(false);  // hidden from the first frame the scene draws
  return tally;
}

}  // namespace

void buildBonusScene(engine::World& world, const LevelLayout& layout) {
  ReferenceManager& registry = buildRegistry(world);
  engine::GameObject& rig = buildBonusRig(world);
  rig.setPosition(layout.spawnPosition);
  SplineMove& mover = *rig.getComponent<SplineMove>();
  registry.splineMove = mover;
  engine::GameObject& track = world.placeTemplate(buildLayoutTemplate(world, layout));
  mover.lastPoint = track.findChild("LastPoint");
  BonusTally& tally = buildScreens(world, *registry.globalEventSystem);
  // With the last point at z 200 the gate stands at 194, so the rig meets it before the track runs
  // out.
  buildExitGate(world, layout.lastPoint.z - kExitBeforeEnd, tally);
}
