#include "scenes/prefabs/gun_holder.h"

#include <string>

#include "hubs/gun_ladder.h"
#include "menu/set_current_gun.h"
#include "rig/material_changer.h"
#include "scenes/prefabs/track_shapes.h"

namespace {

using engine::Mesh;
using engine::Vec3;
using engine::Vec4;

enum class Finish { Body, Dark, Trim };  // the three materials of a model's set

struct PartDesign {
  const char* name;
  Mesh mesh;
  Vec3 position;
  Vec3 scale;
  Finish finish = Finish::Trim;
  Vec3 turn{0.0f, 0.0f, 0.0f};  // degrees; a cylinder turned 90 about x lies along the barrel
};

// Where the upgrade parts fix onto a model: its top, muzzle, rear and grip.
struct Mounts {
  float top, barrel, muzzle, rear, gripZ, gripBottom;
};

struct GunDesign {
  const char* model;
  Vec4 body, dark, trim;          // the colours its first material set dresses it in
  std::vector<PartDesign> parts;  // the named parts MaterialChanger dresses, then shapes of their own
  Mounts mounts;
};

constexpr Vec3 kAlong{90.0f, 0.0f, 0.0f};
constexpr Vec3 kGripSlant{-14.0f, 0.0f, 0.0f};
constexpr Vec3 kRevolverSlant{-24.0f, 0.0f, 0.0f};

// Each gun reads apart at a glance: a chunky chrome pistol, a slim black pistol
// with orange marks, a blued revolver with a wooden grip, a long gold revolver.
// The named parts take the colour MaterialChanger gives their name; the shapes
// of their own (a guard, a barrel, a grip) say theirs.
const GunDesign kGuns[kGunCount] = {
    {"Disert Egal 50 CAL",
     {0.82f, 0.84f, 0.9f, 1.0f},
     {0.24f, 0.25f, 0.3f, 1.0f},
     {0.95f, 0.72f, 0.2f, 1.0f},
     {{"MainBody", Mesh::Cube, {0.0f, 0.0f, 0.12f}, {0.2f, 0.2f, 0.86f}},
      {"RELODER", Mesh::Cube, {0.0f, 0.14f, 0.14f}, {0.17f, 0.1f, 0.78f}},
      {"PART", Mesh::Cube, {0.0f, -0.26f, -0.2f}, {0.16f, 0.42f, 0.22f}, Finish::Trim, kGripSlant},
      {"PART2", Mesh::Cylinder, {0.0f, 0.04f, 0.56f}, {0.1f, 0.04f, 0.1f}, Finish::Trim, kAlong},
      {"PART3", Mesh::Cube, {0.0f, -0.13f, 0.06f}, {0.04f, 0.1f, 0.05f}},
      {"PART4", Mesh::Cube, {0.0f, 0.2f, -0.24f}, {0.06f, 0.06f, 0.06f}},
      {"MAG", Mesh::Cube, {0.0f, -0.49f, -0.26f}, {0.14f, 0.06f, 0.22f}, Finish::Dark, kGripSlant},
      {"Guard", Mesh::Cube, {0.0f, -0.2f, 0.08f}, {0.06f, 0.03f, 0.2f}, Finish::Body}},
     {0.19f, 0.04f, 0.55f, -0.3f, -0.26f, -0.52f}},
    {"Glock G22",
     {0.15f, 0.16f, 0.18f, 1.0f},
     {0.4f, 0.42f, 0.47f, 1.0f},
     {1.0f, 0.5f, 0.1f, 1.0f},
     {{"MainBody", Mesh::Cube, {0.0f, -0.02f, 0.05f}, {0.14f, 0.14f, 0.7f}},
      {"PART", Mesh::Cube, {0.0f, -0.08f, 0.3f}, {0.145f, 0.03f, 0.14f}},
      {"PART2", Mesh::Cube, {0.0f, 0.16f, 0.36f}, {0.03f, 0.05f, 0.04f}},
      {"PART3", Mesh::Cube, {0.0f, -0.12f, 0.0f}, {0.03f, 0.09f, 0.04f}},
      {"PART4", Mesh::Cube, {0.0f, 0.16f, -0.26f}, {0.07f, 0.05f, 0.04f}},
      {"RELODER", Mesh::Cube, {0.0f, 0.09f, 0.06f}, {0.15f, 0.1f, 0.7f}},
      {"MAG", Mesh::Cube, {0.0f, -0.46f, -0.24f}, {0.11f, 0.07f, 0.17f}, Finish::Dark, kGripSlant},
      {"Grip", Mesh::Cube, {0.0f, -0.25f, -0.19f}, {0.13f, 0.38f, 0.17f}, Finish::Body, kGripSlant},
      {"Guard", Mesh::Cube, {0.0f, -0.16f, 0.06f}, {0.05f, 0.03f, 0.16f}, Finish::Body}},
     {0.14f, 0.04f, 0.41f, -0.29f, -0.24f, -0.49f}},
    {"S & W 357",
     {0.28f, 0.4f, 0.72f, 1.0f},
     {0.74f, 0.76f, 0.82f, 1.0f},
     {0.58f, 0.34f, 0.17f, 1.0f},
     {{"MainBody", Mesh::Cube, {0.0f, 0.02f, -0.02f}, {0.12f, 0.22f, 0.4f}},
      {"Chamber", Mesh::Cylinder, {0.0f, 0.03f, 0.04f}, {0.26f, 0.12f, 0.26f}, Finish::Dark, kAlong},
      {"PART", Mesh::Cube, {0.0f, -0.24f, -0.25f}, {0.13f, 0.36f, 0.16f}, Finish::Trim, kRevolverSlant},
      {"PART2", Mesh::Cube, {0.0f, -0.24f, -0.17f}, {0.1f, 0.34f, 0.03f}, Finish::Trim, kRevolverSlant},
      {"PART3", Mesh::Cube, {-0.07f, -0.24f, -0.25f}, {0.02f, 0.3f, 0.12f}, Finish::Trim, kRevolverSlant},
      {"PART4", Mesh::Cube, {0.07f, -0.24f, -0.25f}, {0.02f, 0.3f, 0.12f}, Finish::Trim, kRevolverSlant},
      {"PART5", Mesh::Cube, {0.0f, -0.41f, -0.33f}, {0.14f, 0.04f, 0.18f}, Finish::Trim, kRevolverSlant},
      {"Barrel", Mesh::Cylinder, {0.0f, 0.06f, 0.42f}, {0.09f, 0.28f, 0.09f}, Finish::Body, kAlong},
      {"Rod", Mesh::Cylinder, {0.0f, -0.03f, 0.36f}, {0.04f, 0.16f, 0.04f}, Finish::Dark, kAlong},
      {"Trigger", Mesh::Cube, {0.0f, -0.12f, -0.04f}, {0.03f, 0.09f, 0.04f}, Finish::Dark},
      {"Hammer", Mesh::Cube, {0.0f, 0.15f, -0.21f}, {0.04f, 0.06f, 0.06f}, Finish::Dark},
      {"Sight", Mesh::Cube, {0.0f, 0.11f, 0.68f}, {0.025f, 0.06f, 0.04f}, Finish::Dark}},
     {0.15f, 0.06f, 0.7f, -0.24f, -0.25f, -0.42f}},
    {"S & W 500",
     {0.95f, 0.75f, 0.22f, 1.0f},
     {0.22f, 0.19f, 0.16f, 1.0f},
     {0.78f, 0.14f, 0.14f, 1.0f},
     {{"MainBody", Mesh::Cube, {0.0f, 0.02f, -0.02f}, {0.15f, 0.25f, 0.46f}},
      {"Chamber", Mesh::Cylinder, {0.0f, 0.03f, 0.05f}, {0.31f, 0.15f, 0.31f}, Finish::Dark, kAlong},
      {"PART", Mesh::Cube, {0.0f, -0.27f, -0.28f}, {0.15f, 0.4f, 0.18f}, Finish::Trim, kRevolverSlant},
      {"PART2", Mesh::Cube, {0.0f, 0.14f, 0.55f}, {0.05f, 0.04f, 0.66f}},
      {"PART3", Mesh::Cube, {0.0f, -0.13f, -0.04f}, {0.04f, 0.1f, 0.05f}},
      {"PART4", Mesh::Cube, {0.0f, 0.18f, -0.25f}, {0.05f, 0.06f, 0.07f}},
      {"PART5", Mesh::Cube, {0.0f, 0.1f, 0.9f}, {0.13f, 0.13f, 0.08f}},
      {"Barrel", Mesh::Cylinder, {0.0f, 0.07f, 0.55f}, {0.12f, 0.38f, 0.12f}, Finish::Body, kAlong}},
     {0.17f, 0.07f, 0.94f, -0.28f, -0.28f, -0.47f}},
};

// The upgrade parts in the order they appear, fixed to each model's mounts:
// sights, a long magazine, a muzzle brake, a scope, a laser, a rail and a stock.
std::vector<PartDesign> upgradeDesigns(const Mounts& at) {
  const float middle = 0.5f * (at.muzzle + at.rear);
  return {
      {"Upgrade 1", Mesh::Cube, {0.0f, at.top + 0.03f, at.rear + 0.06f}, {0.09f, 0.06f, 0.05f}},
      {"Upgrade 2", Mesh::Cube, {0.0f, at.top + 0.04f, at.muzzle - 0.06f}, {0.04f, 0.08f, 0.04f}},
      {"Upgrade 3", Mesh::Cube, {0.0f, at.gripBottom - 0.1f, at.gripZ - 0.03f}, {0.12f, 0.2f, 0.17f}},
      {"Upgrade 4", Mesh::Cylinder, {0.0f, at.barrel, at.muzzle + 0.08f}, {0.13f, 0.08f, 0.13f}, Finish::Trim, kAlong},
      {"Upgrade 5", Mesh::Cylinder, {0.0f, at.top + 0.13f, middle}, {0.11f, 0.2f, 0.11f}, Finish::Trim, kAlong},
      {"Upgrade 6", Mesh::Cube, {0.0f, at.barrel - 0.15f, at.muzzle - 0.15f}, {0.07f, 0.07f, 0.2f}},
      {"Upgrade 7", Mesh::Cube, {0.09f, at.barrel, middle}, {0.03f, 0.07f, 0.4f}},
      {"Upgrade 8", Mesh::Cube, {0.0f, at.gripBottom + 0.12f, at.rear - 0.15f}, {0.07f, 0.12f, 0.26f}},
  };
}

const Vec4 kUpgrade{0.2f, 0.88f, 0.95f, 1.0f};  // bought parts glow, whatever the gun's own colours

// MaterialChanger dresses a part by its name; a shape of the model's own keeps its finish.
Finish finishOf(const PartDesign& part) {
  const std::string name = part.name;
  if (name == "MainBody") return Finish::Body;
  if (name == "RELODER" || name == "MAG" || name == "Chamber") return Finish::Dark;
  if (name.starts_with("PART")) return Finish::Trim;
  return part.finish;
}

Vec4 colorOf(const GunDesign& gun, Finish finish) {
  switch (finish) {
    case Finish::Body:
      return gun.body;
    case Finish::Dark:
      return gun.dark;
    case Finish::Trim:
      break;
  }
  return gun.trim;
}

// Four sets per model: its own colours first, then gold, desert and arctic finishes.
std::vector<Materials> finishes(const GunDesign& gun) {
  const Vec4 bodies[4] = {
      gun.body, {0.9f, 0.75f, 0.25f, 1.0f}, {0.8f, 0.68f, 0.48f, 1.0f}, {0.92f, 0.94f, 0.97f, 1.0f}};
  std::vector<Materials> sets;
  for (const Vec4& body : bodies) {
    Materials set;
    set.mainBody.color = body;
    set.magazineAndReloaderOrChamber.color = gun.dark;
    set.parts.color = gun.trim;
    sets.push_back(set);
  }
  return sets;
}

engine::GameObject& buildPart(engine::World& world, engine::GameObject& model, const PartDesign& part, Vec4 color) {
  engine::GameObject& shape = makeShape(world, model, part.name, part.mesh, part.position, part.scale, color);
  shape.setLocalEulerAngles(part.turn);
  return shape;
}

UpgradeGun& buildGun(engine::World& world, engine::GameObject& holder, int number) {
  engine::GameObject& gunObject = world.create("Gun " + std::to_string(number), &holder);
  UpgradeGun& gun = gunObject.addComponent<UpgradeGun>();
  gun.gunIndex = number;
  // The cap is the highest box level the gun's cells take: the range cell stores
  // the box level itself.
  gun.maxValue = GunLadder::boxesOf(number).top;
  const GunDesign& design = kGuns[number - 1];
  engine::GameObject& model = world.create(design.model, &gunObject);
  for (const PartDesign& part : design.parts) buildPart(world, model, part, colorOf(design, finishOf(part)));
  for (const PartDesign& part : upgradeDesigns(design.mounts)) {
    engine::GameObject& shown = buildPart(world, model, part, kUpgrade);
    shown.setActive(false);
    gun.gameObjects.emplace_back(shown);
  }
  return gun;
}

}  // namespace

GunHolder buildGunHolder(engine::World& world, engine::GameObject* parent) {
  engine::GameObject& root = world.create("GunHolder", parent);
  root.addComponent<SetCurrentGun>();
  MaterialChanger& dress = root.addComponent<MaterialChanger>();
  dress.desertEagleMaterials = finishes(kGuns[0]);
  dress.glockG22Materials = finishes(kGuns[1]);
  dress.sAndW357Materials = finishes(kGuns[2]);
  dress.sAndW500Materials = finishes(kGuns[3]);
  GunHolder holder{root, {}};
  for (int number = 1; number <= kGunCount; ++number) holder.guns.push_back(&buildGun(world, root, number));
  return holder;
}
