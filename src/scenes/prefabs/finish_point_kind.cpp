#include "scenes/prefabs/finish_point_kind.h"

#include "platform/physics/box_collider.h"
#include "run/finish_point.h"

namespace {

constexpr engine::Vec3 kGateSize{10.0f, 4.0f, 1.0f};  // wider than the track, so no rig slips past

void check(const engine::ContentNode&) {}  // no design values beyond the position

void build(engine::World& world, engine::GameObject& layout, const PlacedObject& placed) {
  engine::GameObject& finish = world.create("FinishPoint", &layout);
  finish.setLocalPosition(placed.position);
  engine::BoxCollider& volume = finish.addComponent<engine::BoxCollider>();
  volume.isTrigger = true;
  volume.size = kGateSize;
  volume.center = {0.0f, kGateSize.y / 2, 0.0f};
  finish.addComponent<FinishPoint>();
}

}  // namespace

LevelKind finishPointKind() { return {check, build}; }
