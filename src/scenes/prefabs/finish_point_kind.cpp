/*
 * Builds the finish of a level: a trigger volume with the FinishPoint component, and the chequered
 * line and arch that show it. The visible shapes are children of the finish object and so move
 * with its position.
 */
#include "scenes/prefabs/finish_point_kind.h"

#include "platform/physics/box_collider.h"
#include "scenes/prefabs/track_shapes.h"
#include "track/finish_point.h"

namespace {

constexpr engine::Vec3 kGateSize{10.0f, 4.0f, 1.0f};  // wider than the track, so no rig slips past

const engine::Vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Vec4 kBlack{0.1f, 0.1f, 0.12f, 1.0f};
const engine::Vec4 kBanner{1.0f, 0.3f, 0.3f, 1.0f};

// A chequered line across the road under an arch with a banner.
void finishLine(engine::World& world, engine::GameObject& finish) {
  constexpr int kSquares = 10;
  constexpr float kSquare = 0.4f;
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < kSquares; ++column)
      makeShape(world, finish, "Square", engine::Mesh::Cube,
                {(static_cast<float>(column) - (kSquares - 1) * 0.5f) * kSquare, 0.01f,
                 (static_cast<float>(row) - 0.5f) * kSquare},
                {kSquare, 0.02f, kSquare}, (row + column) % 2 ? kBlack : kWhite);
  for (const float side : {-1.0f, 1.0f})
    makeShape(world, finish, "Post", engine::Mesh::Cylinder, {side * 2.2f, 1.6f, 0.0f}, {0.2f, 1.6f, 0.2f}, kWhite);
  makeShape(world, finish, "Banner", engine::Mesh::Cube, {0.0f, 3.2f, 0.0f}, {4.6f, 0.6f, 0.1f}, kBanner);
}

void check(const engine::ContentNode&) {}  // no design values beyond the position

void build(engine::World& world, engine::GameObject& layout, const PlacedObject& placed) {
  engine::GameObject& finish = world.create("FinishPoint", &layout);
  finish.setLocalPosition(placed.position);
  engine::BoxCollider& volume = finish.addComponent<engine::BoxCollider>();
  volume.isTrigger = true;
  volume.size = kGateSize;
  // The box is centred on this point, so raising it by half its height of 4 makes it stand on the
  // road from y 0 to 4.
  volume.center = {0.0f, kGateSize.y / 2, 0.0f};
  finish.addComponent<FinishPoint>();
  finishLine(world, finish);
}

}  // namespace

LevelKind finishPointKind() { return {check, build}; }
