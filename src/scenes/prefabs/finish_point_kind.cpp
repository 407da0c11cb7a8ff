#include "scenes/prefabs/finish_point_kind.h"

namespace {

void check(const engine::ContentNode&) {}  // no design values beyond the position

void build(engine::World& world, engine::GameObject& layout, const PlacedObject& placed) {
  engine::GameObject& finish = world.create("FinishPoint", &layout);
  finish.setLocalPosition(placed.position);
}

}  // namespace

LevelKind finishPointKind() { return {check, build}; }
