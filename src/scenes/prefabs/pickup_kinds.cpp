#include "scenes/prefabs/pickup_kinds.h"

#include "platform/physics/sphere_collider.h"
#include "scenes/prefabs/track_shapes.h"
#include "track/add_cash.h"
#include "track/add_diamond.h"

namespace {

const engine::Vec4 kCashGreen{0.3f, 0.8f, 0.35f, 1.0f};
const engine::Vec4 kDiamondBlue{0.4f, 0.85f, 1.0f, 1.0f};

void checkNothing(const engine::ContentNode&) {}

template <class Pickup>
void buildPickup(engine::World& world, engine::GameObject& layout, const PlacedObject& placed, const char* name,
                 engine::Mesh mesh, engine::Vec4 color) {
  engine::GameObject& object = placeOnLayout(world, layout, name, placed.position);
  engine::SphereCollider& volume = object.addComponent<engine::SphereCollider>();
  volume.isTrigger = true;
  volume.radius = 0.6f;
  makeShape(world, object, "Model", mesh, {0, 0, 0}, {0.7f, 0.5f, 0.7f}, color);
  object.addComponent<Pickup>();
}

void buildCash(engine::World& world, engine::GameObject& layout, const PlacedObject& placed) {
  buildPickup<AddCash>(world, layout, placed, "AddCash", engine::Mesh::Cube, kCashGreen);
}

void buildDiamond(engine::World& world, engine::GameObject& layout, const PlacedObject& placed) {
  buildPickup<AddDiamond>(world, layout, placed, "AddDiamond", engine::Mesh::Sphere, kDiamondBlue);
}

}  // namespace

LevelKind cashKind() { return {checkNothing, buildCash}; }
LevelKind diamondKind() { return {checkNothing, buildDiamond}; }
