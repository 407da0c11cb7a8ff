#include "scenes/prefabs/gun_table.h"

#include <string>

#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace {

constexpr int kDisplays = 4;
constexpr engine::Vec3 kTriggerSize{6.0f, 3.0f, 0.5f};  // across the track, so the rig cannot miss it
constexpr engine::Vec3 kPlayerPos{0.0f, 0.0f, 1.5f};
constexpr engine::Vec3 kTableTop{1.4f, 1.0f, 1.5f};

const engine::Vec4 kWood{0.6f, 0.4f, 0.25f, 1.0f};
const engine::Vec4 kMetal{0.25f, 0.25f, 0.3f, 1.0f};

engine::GameObject& marker(engine::World& world, const char* name, engine::GameObject& table,
                           engine::Vec3 at) {
  engine::GameObject& object = world.create(name, &table);
  object.setLocalPosition(at);
  return object;
}

void shape(engine::GameObject& object, engine::Vec4 color, engine::Vec3 scale) {
  engine::MeshRenderer& renderer = object.addComponent<engine::MeshRenderer>();
  renderer.material.color = color;
  object.setLocalScale(scale);
}

// A display of `guns` guns side by side, waiting high above the table.
engine::GameObject& display(engine::World& world, engine::GameObject& table, int guns) {
  engine::GameObject& shown = marker(world, ("Display" + std::to_string(guns)).c_str(), table,
                                     kTableTop + engine::Vec3(0.0f, 3.0f, 0.0f));
  for (int g = 0; g < guns; ++g) {
    engine::GameObject& gun = marker(world, "Gun", shown, {0.2f * static_cast<float>(g), 0.0f, 0.0f});
    shape(gun, kMetal, {0.1f, 0.12f, 0.5f});
  }
  shown.setActive(false);
  return shown;
}

void check(const engine::ContentNode& object) {
  if (object.has("time") && !(object.number("time") > 0.0f))
    object.field("time").fail("expected a positive number");
  if (object.has("Count")) {
    const int count = object.integer("Count");
    if (count < 0 || count > kDisplays) object.field("Count").fail("expected a whole number from 0 to 4");
  }
}

void build(engine::World& world, engine::GameObject& layout, const PlacedObject& placed) {
  GunTableDesign design;
  if (placed.values.has("time")) design.time = placed.values.number("time");
  if (placed.values.has("Count")) design.Count = placed.values.integer("Count");
  buildGunTable(world, &layout, placed.position, design);
}

}  // namespace

GunTable& buildGunTable(engine::World& world, engine::GameObject* parent, engine::Vec3 position,
                        const GunTableDesign& design) {
  engine::GameObject& root = world.create("GunTable", parent);
  root.setLocalPosition(position);
  engine::BoxCollider& volume = root.addComponent<engine::BoxCollider>();
  volume.isTrigger = true;
  volume.size = kTriggerSize;
  volume.center = {0.0f, kTriggerSize.y / 2, 0.0f};
  GunTable& table = root.addComponent<GunTable>();
  table.time = design.time;
  table.Count = design.Count;

  shape(marker(world, "Table", root, kTableTop - engine::Vec3(0.0f, 0.5f, 0.0f)), kWood, {1.0f, 1.0f, 1.2f});
  for (int guns = 1; guns <= kDisplays; ++guns) table.Guns.emplace_back(display(world, root, guns));
  table.Gun_Pos = marker(world, "Gun_Pos", root, kTableTop);
  table.Dino_Head_Pos = marker(world, "Dino_Head_Pos", root, kPlayerPos + engine::Vec3(0.0f, 2.0f, 0.0f));
  table.TableRightSde_Pos = marker(world, "TableRightSde_Pos", root, kTableTop + engine::Vec3(0.3f, 0.0f, 0.3f));
  table.Player_Pos = marker(world, "Player_Pos", root, kPlayerPos);
  engine::GameObject& oldGun = marker(world, "OldGun", root, kPlayerPos + engine::Vec3(0.0f, 1.25f, 0.2f));
  shape(oldGun, kMetal, {0.1f, 0.12f, 0.5f});
  oldGun.setActive(false);
  table.Old_Guns.emplace_back(oldGun);
  engine::GameObject& camera = marker(world, "TableCamera", root, {4.0f, 4.0f, -3.0f});
  camera.setLocalEulerAngles({30.0f, -45.0f, 0.0f});
  camera.addComponent<engine::Camera>();
  camera.setActive(false);
  table.TableCamera = camera;
  return table;
}

LevelKind gunTableKind() { return {check, build}; }
