/*
 * Builds the small trigger objects of a track from their layout entries. Each kind pairs a check,
 * which reads an entry's own fields, with a build step, which places an object on the layout and
 * hangs shapes, a trigger volume or behaviour on it. The build steps read fields without testing
 * them, so the check has to come first. The final trigger and the tower camera share one trigger
 * size and have no fields of their own to check.
 */
#include "scenes/prefabs/track_trigger_kinds.h"

#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/prefabs/track_shapes.h"
#include "track/final_trigger.h"
#include "track/side_path_animation.h"
#include "track/tower_camera.h"

namespace {

constexpr engine::Vec3 kAcrossTheTrack{10.0f, 4.0f, 1.0f};  // wider than the track, so no rig slips past
const engine::Vec4 kPathColor{0.35f, 0.75f, 0.95f, 1.0f};
const engine::Vec4 kKerb{0.95f, 0.97f, 1.0f, 1.0f};

// A kind is a check and a builder together, so kinds without extra fields pass this empty check.
void checkNothing(const engine::ContentNode&) {}

void buildFinalTrigger(engine::World& world, engine::GameObject& layout, const PlacedObject& placed) {
  engine::GameObject& object = placeOnLayout(world, layout, "FinalTrigger", placed.position);
  makeTriggerVolume(object, kAcrossTheTrack);
  engine::SpriteRenderer& sprite = object.addComponent<engine::SpriteRenderer>();
  sprite.size = {6.0f, 3.0f};
  FinalTrigger& trigger = object.addComponent<FinalTrigger>();
  trigger.text = &makeWorldLabel(world, object, {0, 2.0f, 0}, 1.2f);
}

void buildTowerCamera(engine::World& world, engine::GameObject& layout, const PlacedObject& placed) {
  engine::GameObject& object = placeOnLayout(world, layout, "TowerCamera", placed.position);
  makeTriggerVolume(object, kAcrossTheTrack);
  engine::GameObject& camera = world.create("Tower_Camera", &object);
  // Low, behind the rig and to its right: the whole keep stands in the frame with the rig running at it.
  camera.setLocalPosition({4.5f, 3.5f, -8.0f});
  camera.setLocalEulerAngles({6.0f, -20.0f, 0.0f});
  camera.addComponent<engine::Camera>();
  // Built switched off, so the scene's view is unchanged until TowerCamera, which gets the pointer
  // below, turns it on.
  camera.setActive(false);
  object.addComponent<TowerCamera>().towerCamera = &camera;
}

// The results are dropped: both reads are made for their checks alone, and buildSidePath reads the
// same fields again. A length of 0 passes.
void checkSidePath(const engine::ContentNode& object) {
  readNumberAtLeast(object, "length", 0.0f);
  object.number("value");
}

void buildSidePath(engine::World& world, engine::GameObject& layout, const PlacedObject& placed) {
  engine::GameObject& object = placeOnLayout(world, layout, "SidePath", placed.position);
  const float length = placed.values.number("length");
  // Centred at -0.05 and 0.1 high, the strip reaches from -0.1 up to 0, level with the object's
  // origin.
  engine::GameObject& strip =
      makeShape(world, object, "Strip", engine::Mesh::Cube, {0, -0.05f, 0}, {2.0f, 0.1f, length}, kPathColor);
  engine::MeshRenderer& renderer = *strip.getComponent<engine::MeshRenderer>();
  renderer.material.texture = "side_path";
  // One repeat for every 2 units of length matches the strip's width of 2, so the texture keeps
  // its proportions: length 120 gives 60 repeats.
  renderer.material.mainTextureScale = {1.0f, length / 2.0f};
  SidePathAnimation& scroll = object.addComponent<SidePathAnimation>();
  scroll.material = &renderer;
  scroll.value = placed.values.number("value");
  // Each kerb covers 0.99 to 1.11 from the middle, overlapping the strip's edge at 1.0 by 0.01 so
  // that no gap shows.
  for (const float side : {-1.0f, 1.0f})
    makeShape(world, object, "Kerb", engine::Mesh::Cube, {side * 1.05f, 0.0f, 0}, {0.12f, 0.12f, length}, kKerb);
}

}  // namespace

LevelKind finalTriggerKind() { return {checkNothing, buildFinalTrigger}; }
LevelKind towerCameraKind() { return {checkNothing, buildTowerCamera}; }
LevelKind sidePathKind() { return {checkSidePath, buildSidePath}; }
