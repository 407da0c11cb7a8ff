/*
 * Builds the four guns and their common holder out of primitive shapes. The tables give the name,
 * mesh and placement of the parts. buildGunHolder creates the holder with its two components, then
 * calls buildGun for numbers 1 to 4, which turns one row of kGuns into a model and adds the hidden
 * upgrade parts. Part names link the tables to colorOf, and table order decides both gun numbers
 * and the order of upgrades, so renaming a part or moving a row can change how the result looks or
 * behaves.
 */
#include "scenes/prefabs/gun_holder.h"

#include <string>

#include "menu/set_current_gun.h"
#include "rig/material_changer.h"
#include "scenes/prefabs/track_shapes.h"

namespace {

using engine::Mesh;
using engine::Vec3;
using engine::Vec4;

// One primitive shape. The name becomes the object's name, and for the parts in kGuns it also
// selects the colour in colorOf, so spelling and case matter.
struct PartDesign {
  const char* name;
  Mesh mesh;
  Vec3 position;
  Vec3 scale;
};

// One row of kGuns: the model object's name and the shapes built under it. Row i belongs to gun
// number i + 1.
struct GunDesign {
  const char* model;
  std::vector<PartDesign> parts;  // the named parts MaterialChanger dresses
};

const Vec4 kSteel{0.35f, 0.36f, 0.4f, 1.0f};
const Vec4 kDark{0.15f, 0.15f, 0.18f, 1.0f};
const Vec4 kTrim{0.85f, 0.65f, 0.2f, 1.0f};
const Vec4 kUpgrade{0.95f, 0.35f, 0.2f, 1.0f};

// Two pistols with a slide and a magazine, two revolvers with a chamber.
const GunDesign kGuns[kGunCount] = {
    {"Disert Egal 50 CAL",
     {{"MainBody", Mesh::Cube, {0.0f, 0.0f, 0.1f}, {0.16f, 0.18f, 0.8f}},
      {"RELODER", Mesh::Cube, {0.0f, 0.12f, 0.1f}, {0.14f, 0.08f, 0.75f}},
      {"PART", Mesh::Cube, {0.0f, -0.2f, -0.2f}, {0.12f, 0.35f, 0.16f}},
      {"PART2", Mesh::Cylinder, {0.0f, 0.04f, 0.52f}, {0.06f, 0.06f, 0.06f}},
      {"PART3", Mesh::Cube, {0.0f, -0.08f, 0.05f}, {0.04f, 0.1f, 0.12f}},
      {"PART4", Mesh::Cube, {0.0f, 0.17f, -0.25f}, {0.05f, 0.04f, 0.05f}},
      {"MAG", Mesh::Cube, {0.0f, -0.4f, -0.2f}, {0.1f, 0.08f, 0.14f}}}},
    {"Glock G22",
     {{"MainBody", Mesh::Cube, {0.0f, 0.0f, 0.05f}, {0.15f, 0.16f, 0.7f}},
      {"PART", Mesh::Cube, {0.0f, -0.2f, -0.18f}, {0.12f, 0.34f, 0.15f}},
      {"PART2", Mesh::Cylinder, {0.0f, 0.03f, 0.42f}, {0.05f, 0.05f, 0.05f}},
      {"PART3", Mesh::Cube, {0.0f, -0.08f, 0.02f}, {0.04f, 0.1f, 0.1f}},
      {"PART4", Mesh::Cube, {0.0f, 0.14f, 0.3f}, {0.03f, 0.04f, 0.04f}},
      {"RELODER", Mesh::Cube, {0.0f, 0.11f, 0.05f}, {0.13f, 0.06f, 0.66f}},
      {"MAG", Mesh::Cube, {0.0f, -0.4f, -0.18f}, {0.1f, 0.08f, 0.13f}}}},
    {"S & W 357",
     {{"MainBody", Mesh::Cube, {0.0f, 0.0f, 0.0f}, {0.14f, 0.2f, 0.45f}},
      {"Chamber", Mesh::Cylinder, {0.0f, 0.02f, 0.05f}, {0.22f, 0.22f, 0.2f}},
      {"PART", Mesh::Cube, {0.0f, -0.22f, -0.22f}, {0.12f, 0.32f, 0.14f}},
      {"PART2", Mesh::Cylinder, {0.0f, 0.06f, 0.45f}, {0.08f, 0.08f, 0.5f}},
      {"PART3", Mesh::Cube, {0.0f, -0.1f, -0.02f}, {0.04f, 0.1f, 0.1f}},
      {"PART4", Mesh::Cube, {0.0f, 0.15f, -0.18f}, {0.04f, 0.05f, 0.05f}},
      {"PART5", Mesh::Cube, {0.0f, 0.12f, 0.68f}, {0.03f, 0.05f, 0.03f}}}},
    {"S & W 500",
     {{"MainBody", Mesh::Cube, {0.0f, 0.0f, 0.0f}, {0.16f, 0.22f, 0.5f}},
      {"Chamber", Mesh::Cylinder, {0.0f, 0.02f, 0.06f}, {0.26f, 0.26f, 0.24f}},
      {"PART", Mesh::Cube, {0.0f, -0.24f, -0.24f}, {0.13f, 0.34f, 0.15f}},
      {"PART2", Mesh::Cylinder, {0.0f, 0.06f, 0.55f}, {0.1f, 0.1f, 0.65f}},
      {"PART3", Mesh::Cube, {0.0f, -0.11f, -0.02f}, {0.04f, 0.1f, 0.1f}},
      {"PART4", Mesh::Cube, {0.0f, 0.17f, -0.2f}, {0.04f, 0.05f, 0.05f}},
      {"PART5", Mesh::Cube, {0.0f, 0.14f, 0.85f}, {0.03f, 0.05f, 0.03f}}}},
};

// upgrade parts in the order they appear: sights, rails, a longer barrel, a stock of fins.
const PartDesign kUpgradeDesigns[kUpgradeParts] = {
    {"Upgrade 1", Mesh::Cube, {0.0f, 0.22f, -0.1f}, {0.05f, 0.05f, 0.05f}},
    {"Upgrade 2", Mesh::Cube, {0.0f, 0.22f, 0.3f}, {0.05f, 0.05f, 0.05f}},
    {"Upgrade 3", Mesh::Cube, {0.1f, 0.0f, 0.2f}, {0.03f, 0.06f, 0.4f}},
    {"Upgrade 4", Mesh::Cube, {-0.1f, 0.0f, 0.2f}, {0.03f, 0.06f, 0.4f}},
    {"Upgrade 5", Mesh::Cylinder, {0.0f, 0.3f, 0.1f}, {0.08f, 0.08f, 0.35f}},
    {"Upgrade 6", Mesh::Cylinder, {0.0f, 0.05f, 0.75f}, {0.09f, 0.09f, 0.25f}},
    {"Upgrade 7", Mesh::Cube, {0.0f, -0.15f, 0.35f}, {0.05f, 0.12f, 0.2f}},
    {"Upgrade 8", Mesh::Sphere, {0.0f, 0.3f, 0.3f}, {0.07f, 0.07f, 0.07f}},
};

// Picks the starting colour by exact name. A name that matches none of the tests, such as PART3,
// falls through to the trim colour. The same three groups return as the fields filled in
// finishes().
Vec4 colorOf(const char* part) {
  // Copied into a std::string so that == compares the text; between two const char* it would
  // compare addresses.
  const std::string name = part;
  if (name == "MainBody") return kSteel;
  if (name == "RELODER" || name == "MAG" || name == "Chamber") return kDark;
  return kTrim;
}

// Four sets per model: steel, gold, desert and arctic finishes.
std::vector<Materials> finishes() {
  // The sets differ in body colour alone. The first entry is kSteel, so the first set repeats the
  // colours colorOf gives the parts.
  const Vec4 bodies[4] = {kSteel, {0.9f, 0.75f, 0.25f, 1.0f}, {0.8f, 0.68f, 0.48f, 1.0f}, {0.92f, 0.94f, 0.97f, 1.0f}};
  std::vector<Materials> sets;
  for (const Vec4& body : bodies) {
    Materials set;
    set.mainBody.color = body;
    set.magazineAndReloaderOrChamber.color = kDark;
    set.parts.color = kTrim;
    sets.push_back(set);
  }
  return sets;
}

// Builds the gun with this number under the holder. The number must lie from 1 to kGunCount,
// because it indexes kGuns unchecked: gun 1 reads row 0 and gun 4 reads row 3.
UpgradeGun& buildGun(engine::World& world, engine::GameObject& holder, int number) {
  engine::GameObject& gunObject = world.create("Gun " + std::to_string(number), &holder);
  UpgradeGun& gun = gunObject.addComponent<UpgradeGun>();
  gun.gunIndex = number;
  // The cap is the highest box level the gun's cells take: the range cell stores
  // the box level itself, up to 15 from gun 2 on.
  gun.maxValue = number == 1 ? kUpgradeParts : kTopBoxLevel;
  const GunDesign& design = kGuns[number - 1];
  engine::GameObject& model = world.create(design.model, &gunObject);
  for (const PartDesign& part : design.parts)
    makeShape(world, model, part.name, part.mesh, part.position, part.scale, colorOf(part.name));
  // The same eight upgrade shapes go on whichever model is built, and they start hidden. They are
  // appended in table order, so gameObjects[0] is "Upgrade 1" and gameObjects[7] is "Upgrade 8".
  for (const PartDesign& part : kUpgradeDesigns) {
    engine::GameObject& shown = makeShape(world, model, part.name, part.mesh, part.position, part.scale, kUpgrade);
    shown.setActive(false);
    gun.gameObjects.emplace_back(shown);
  }
  return gun;
}

}  // namespace

// The returned GunHolder carries a reference and plain pointers to things created in the world, so
// it owns none of them.
GunHolder buildGunHolder(engine::World& world, engine::GameObject* parent) {
  engine::GameObject& root = world.create("GunHolder", parent);
  root.addComponent<SetCurrentGun>();
  MaterialChanger& dress = root.addComponent<MaterialChanger>();
  // finishes() runs once and its result passes along the chain, so the four models start with
  // equal sets and a change there reaches all of them.
  dress.desertEagleMaterials = dress.glockG22Materials = dress.sAndW357Materials = dress.sAndW500Materials = finishes();
  dress.glockG22TexturesIndex = 2;
  dress.sAndW500TextureIndex = 3;
  GunHolder holder{root, {}};
  // Building in number order is what puts gun 3 at guns[2]; the vector stores no gun numbers of
  // its own.
  for (int number = 1; number <= kGunCount; ++number) holder.guns.push_back(&buildGun(world, root, number));
  return holder;
}
