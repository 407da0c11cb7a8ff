#include "scenes/layout_overview.h"

#include <vector>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/world_text.h"
#include "rig/chase_camera.h"
#include "scenes/scene_table.h"

namespace {

constexpr float kPixelsPerUnit = 32.0f;  // labels keep a readable size at this scale
constexpr float kAcross = 16.0f;         // world units across the picture: the track and what stands beside it
constexpr float kMargin = 4.0f;          // before the spawn point and past the end of the track
constexpr float kHeight = 40.0f;         // of the camera above the ground
constexpr const char* kCameraName = "OverviewCamera";

float shownLength(const LevelLayout& layout) { return layout.lastPoint.z - layout.spawnPosition.z + 2.0f * kMargin; }

void hideInterface(engine::World& world) {
  std::vector<engine::Canvas*> canvases;
  for (engine::GameObject* root : world.roots()) {
    if (root->isTemplate()) continue;
    root->getComponentsInChildren(canvases);
    for (engine::Canvas* canvas : canvases) canvas->gameObject().setActive(false);
  }
}

// Seen from above, labels stacked on one object (a gate's kind over its count) would
// cover each other: each moves as far up the picture as it stands above the ground.
void spreadLabels(engine::World& world) {
  std::vector<engine::WorldText*> labels;
  for (engine::GameObject* root : world.roots()) {
    if (root->isTemplate()) continue;
    root->getComponentsInChildren(labels);
    for (engine::WorldText* label : labels) {
      engine::GameObject& object = label->gameObject();
      const engine::Vec3 at = object.position();
      object.setPosition(at + engine::Vec3(0.0f, 0.0f, at.y));
    }
  }
}

}  // namespace

OverviewSize overviewSize(const LevelLayout& layout) {
  return {static_cast<int>(kAcross * kPixelsPerUnit), static_cast<int>(shownLength(layout) * kPixelsPerUnit)};
}

void lookFromAbove(engine::World& world, const LevelLayout& layout) {
  if (world.activeScene() != kGameplayScene || world.find(kCameraName)) return;
  const engine::GameObject* placed = world.find("Level_Pos");
  const engine::Vec3 origin = placed ? placed->position() : engine::Vec3(0.0f);
  const float middle = (layout.spawnPosition.z + layout.lastPoint.z) / 2.0f;
  if (ChaseCamera* chase = ChaseCamera::instance.get()) chase->gameObject().setActive(false);  // one main camera
  engine::GameObject& object = world.create(kCameraName);
  object.setTag(engine::Camera::kMainTag);
  object.setPosition(origin + engine::Vec3(0.0f, kHeight, middle));
  object.setLocalEulerAngles({90.0f, 0.0f, 0.0f});  // looking down, the track's forward up the picture
  engine::Camera& camera = object.addComponent<engine::Camera>();
  camera.orthographic = true;
  camera.orthographicSize = shownLength(layout) / 2.0f;
  camera.farClipPlane = 2.0f * kHeight;
  hideInterface(world);
  spreadLabels(world);
}
