/*
 * Builds the gun table station and connects its parts to the GunTable component. For a layout
 * object, check tests the optional fields, and build later copies them into a GunTableDesign and
 * calls buildGunTable. That function creates the root with its trigger, the bench, the hidden gun
 * displays, the position markers, the old gun and the camera, and stores what the component needs
 * in its fields. Positions are relative to the station's root, and most derive from kTableTop or
 * kPlayerPos, so moving either constant moves what hangs on it.
 */
#include "scenes/prefabs/gun_table.h"

#include <string>

#include "platform/render/camera.h"
#include "scenes/prefabs/track_shapes.h"

namespace {

constexpr int kDisplays = 4;
constexpr engine::Vec3 kTriggerSize{6.0f, 3.0f, 0.5f};  // across the track, so the rig cannot miss it
constexpr engine::Vec3 kPlayerPos{0.0f, 0.0f, 1.5f};
constexpr engine::Vec3 kTableTop{1.4f, 1.0f, 1.5f};

const engine::Vec4 kWood{0.6f, 0.4f, 0.25f, 1.0f};
const engine::Vec4 kMetal{0.25f, 0.25f, 0.3f, 1.0f};
const engine::Vec4 kDark{0.12f, 0.12f, 0.14f, 1.0f};
const engine::Vec4 kBrass{1.0f, 0.6f, 0.1f, 1.0f};
const engine::Vec4 kDarkWood{0.42f, 0.27f, 0.16f, 1.0f};
const engine::Vec4 kMat{0.2f, 0.55f, 0.35f, 1.0f};

// A display of `guns` guns side by side, waiting high above the table.
engine::GameObject& display(engine::World& world, engine::GameObject& table, int guns) {
  engine::GameObject& shown =
      makeChild(world, table, "Display" + std::to_string(guns), kTableTop + engine::Vec3(0.0f, 3.0f, 0.0f));
  for (int g = 0; g < guns; ++g) {
    // Guns are 0.2 apart and 0.1 wide, which leaves gaps of 0.1. The row starts at the display's
    // origin instead of being centred on it: four guns stand at x 0, 0.2, 0.4 and 0.6.
    engine::GameObject& gun = makeShape(world, shown, "Gun", engine::Mesh::Cube,
                                        {0.2f * static_cast<float>(g), 0.0f, 0.0f}, {0.1f, 0.12f, 0.5f}, kMetal);
    makeShape(world, gun, "Barrel", engine::Mesh::Cylinder, {0.0f, 0.15f, 0.6f}, {0.5f, 0.25f, 0.5f}, kDark)
        .setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    makeShape(world, gun, "Grip", engine::Mesh::Cube, {0.0f, -0.8f, -0.3f}, {0.8f, 1.2f, 0.3f}, kDark);
    makeShape(world, gun, "Sight", engine::Mesh::Cube, {0.0f, 0.6f, -0.35f}, {0.3f, 0.3f, 0.12f}, kBrass);
  }
  shown.setActive(false);
  return shown;
}

// A workbench: a thick top on four legs, a mat for the guns, a vice at the corner.
void bench(engine::World& world, engine::GameObject& root) {
  // The slab is 0.16 thick, so lowering its centre by 0.08 to y 0.92 puts the upper face at 1.0,
  // the height of kTableTop. The mat rests on that face, with its centre at 1.01 and a thickness
  // of 0.02.
  const engine::Vec3 top = kTableTop - engine::Vec3(0.0f, 0.08f, 0.0f);
  makeShape(world, root, "Table", engine::Mesh::Cube, top, {1.4f, 0.16f, 1.3f}, kWood);
  makeShape(world, root, "Mat", engine::Mesh::Cube, top + engine::Vec3(0.0f, 0.09f, 0.0f), {1.1f, 0.02f, 0.9f}, kMat);
  // Legs 0.92 high with their centres at 0.46 reach from y 0 to 0.92, so they end inside the slab
  // and show no gap below it.
  for (const float x : {-0.6f, 0.6f})
    for (const float z : {-0.55f, 0.55f})
      makeShape(world, root, "Leg", engine::Mesh::Cube, {kTableTop.x + x, 0.46f, kTableTop.z + z},
                {0.12f, 0.92f, 0.12f}, kDarkWood);
  makeShape(world, root, "Vice", engine::Mesh::Cube, top + engine::Vec3(0.55f, 0.16f, -0.5f), {0.2f, 0.2f, 0.2f},
            kMetal);
  makeBlobShadow(world, root, {1.8f, 1.6f}).setLocalPosition({kTableTop.x, 0.02f, kTableTop.z});
}

void check(const engine::ContentNode& object) {
  // Written as !(x > 0) so that a NaN is refused along with zero and negative numbers.
  if (object.has("time") && !(object.number("time") > 0.0f)) object.field("time").fail("expected a positive number");
  if (object.has("Count")) {
    const int count = object.integer("Count");
    // Zero is allowed and means an empty table. The upper bound is the number of displays; the
    // message spells out 4, so it has to change together with kDisplays.
    if (count < 0 || count > kDisplays) object.field("Count").fail("expected a whole number from 0 to 4");
  }
}

void build(engine::World& world, engine::GameObject& layout, const PlacedObject& placed) {
  // Fields left out of the layout keep the defaults of GunTableDesign, a time of 2 and a count of
  // 0.
  GunTableDesign design;
  if (placed.values.has("time")) design.time = placed.values.number("time");
  if (placed.values.has("Count")) design.count = placed.values.integer("Count");
  buildGunTable(world, &layout, placed.position, design);
}

}  // namespace

// Uses the design values as they come. The ranges are enforced in check, so a caller that passes
// its own design must keep time above 0 and count from 0 to 4.
GunTable& buildGunTable(engine::World& world, engine::GameObject* parent, engine::Vec3 position,
                        const GunTableDesign& design) {
  engine::GameObject& root = world.create("GunTable", parent);
  root.setLocalPosition(position);
  makeTriggerVolume(root, kTriggerSize);
  GunTable& table = root.addComponent<GunTable>();
  table.time = design.time;
  table.count = design.count;

  bench(world, root);
  // Displays are appended from one gun to four, so the index is the number of guns minus one:
  // guns[2] is Display3.
  for (int guns = 1; guns <= kDisplays; ++guns) table.guns.emplace_back(display(world, root, guns));
  table.gunPosition = makeChild(world, root, "Gun_Pos", kTableTop);
  table.characterHeadPosition = makeChild(world, root, "Dino_Head_Pos", kPlayerPos + engine::Vec3(0.0f, 2.0f, 0.0f));
  table.tableRightSidePosition =
      makeChild(world, root, "TableRightSde_Pos", kTableTop + engine::Vec3(0.3f, 0.0f, 0.3f));
  table.playerPosition = makeChild(world, root, "Player_Pos", kPlayerPos);
  engine::GameObject& oldGun = makeShape(world, root, "OldGun", engine::Mesh::Cube,
                                         kPlayerPos + engine::Vec3(0.0f, 1.25f, 0.2f), {0.1f, 0.12f, 0.5f}, kMetal);
  oldGun.setActive(false);
  table.oldGuns.emplace_back(oldGun);
  engine::GameObject& camera = makeChild(world, root, "TableCamera", {4.0f, 4.0f, -3.0f});
  camera.setLocalEulerAngles({30.0f, -45.0f, 0.0f});
  camera.addComponent<engine::Camera>();
  camera.setActive(false);
  table.tableCamera = camera;
  return table;
}

LevelKind gunTableKind() { return {check, build}; }
