/*
 * Makes the cash and diamond pickups and the layout kinds that place them. Both go through one
 * template, which takes the component that gives the pickup its effect and a function that draws
 * its model. The pickups of a layout share a single Spin on the layout object, which lists their
 * models.
 */
#include "scenes/prefabs/pickup_kinds.h"

#include "platform/physics/sphere_collider.h"
#include "scenes/prefabs/track_shapes.h"
#include "track/add_cash.h"
#include "track/add_diamond.h"
#include "track/pickup.h"
#include "track/spin.h"

namespace {

const engine::Vec4 kCoinGold{1.0f, 0.78f, 0.15f, 1.0f};
const engine::Vec4 kCoinFace{1.0f, 0.9f, 0.45f, 1.0f};
const engine::Vec4 kDiamondBlue{0.4f, 0.85f, 1.0f, 1.0f};

// A coin standing on its edge, a lighter face stamped on both sides.
void coin(engine::World& world, engine::GameObject& model) {
  engine::GameObject& rim =
      makeShape(world, model, "Coin", engine::Mesh::Cylinder, {0, 0, 0}, {0.8f, 0.07f, 0.8f}, kCoinGold);
  // Tips the cylinder's axis from upright to level, which stands the coin on its edge.
  rim.setLocalEulerAngles({90.0f, 0, 0});
  // A child of the rim, so the scales multiply: 0.7 * 0.8 = 0.56 wide, inside the rim, and 1.2 *
  // 0.07 = 0.084 thick, just proud of it on both sides.
  makeShape(world, rim, "Face", engine::Mesh::Cylinder, {0, 0, 0}, {0.7f, 1.2f, 0.7f}, kCoinFace);
}

void gem(engine::World& world, engine::GameObject& model) {
  makeShape(world, model, "Gem", engine::Mesh::Gem, {0, 0, 0}, {0.75f, 0.8f, 0.75f}, kDiamondBlue);
}

// Accepts any node: these kinds add no check of their own.
void checkNothing(const engine::ContentNode&) {}

template <class Pickup>
void buildPickup(engine::World& world, engine::GameObject& layout, const PlacedObject& placed, const char* name,
                 void (*shape)(engine::World&, engine::GameObject&)) {
  engine::GameObject& object = placeOnLayout(world, layout, name, placed.position);
  object.setTag(kPickupTag);
  engine::SphereCollider& volume = object.addComponent<engine::SphereCollider>();
  volume.isTrigger = true;
  volume.radius = 0.6f;
  // The model is a separate child, so lifting and turning it leaves the trigger volume where it
  // was placed.
  engine::GameObject& model = makeChild(world, object, "Model", {0, 0.3f, 0});
  // The first pickup on a layout finds no Spin and adds it; later ones append their model to the
  // same component.
  Spin* spin = layout.getComponent<Spin>();
  (spin ? *spin : layout.addComponent<Spin>()).turned.emplace_back(&model);
  shape(world, model);
  object.addComponent<Pickup>();
}

}  // namespace

void buildCashPickup(engine::World& world, engine::GameObject& parent, const PlacedObject& placed) {
  buildPickup<AddCash>(world, parent, placed, "AddCash", coin);
}

void buildDiamondPickup(engine::World& world, engine::GameObject& parent, const PlacedObject& placed) {
  buildPickup<AddDiamond>(world, parent, placed, "AddDiamond", gem);
}

LevelKind cashKind() { return {checkNothing, buildCashPickup}; }
LevelKind diamondKind() { return {checkNothing, buildDiamondPickup}; }
