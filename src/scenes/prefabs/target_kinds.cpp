#include "scenes/prefabs/target_kinds.h"

#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "scenes/prefabs/track_shapes.h"
#include "track/add_cash.h"
#include "track/bambo.h"
#include "track/bomb.h"
#include "track/gift.h"
#include "track/target_gate.h"
#include "track/tower.h"
#include "track/tree.h"
#include "track/zombie.h"

namespace {

using engine::Mesh;
const engine::Vec4 kStone{0.62f, 0.6f, 0.58f, 1.0f};
const engine::Vec4 kRubble{0.5f, 0.48f, 0.46f, 1.0f};
const engine::Vec4 kCashGreen{0.3f, 0.8f, 0.35f, 1.0f};
const engine::Vec4 kGiftRed{0.9f, 0.25f, 0.35f, 1.0f};
const engine::Vec4 kTntRed{0.8f, 0.1f, 0.1f, 1.0f};
const engine::Vec4 kZombieGreen{0.45f, 0.7f, 0.35f, 1.0f};
const engine::Vec4 kBamboo{0.55f, 0.8f, 0.3f, 1.0f};
const engine::Vec4 kBark{0.45f, 0.3f, 0.2f, 1.0f};
const engine::Vec4 kLeaves{0.2f, 0.6f, 0.25f, 1.0f};
const engine::Vec4 kTower{0.75f, 0.7f, 0.85f, 1.0f};

void checkCount(const engine::ContentNode& object) { object.number("Total_Count"); }
void checkNothing(const engine::ContentNode&) {}

engine::Rigidbody& body(engine::GameObject& object) {
  engine::Rigidbody& rigidbody = object.addComponent<engine::Rigidbody>();
  rigidbody.isKinematic = true;
  return rigidbody;
}

// The wall's cash: a pickup held up by a kinematic body until the wall breaks.
engine::GameObject& hiddenCash(engine::World& world, engine::GameObject& wall) {
  engine::GameObject& cash = makeShape(world, wall, "Cash", Mesh::Cube, {0, 1.0f, 0}, {0.8f, 0.3f, 0.5f}, kCashGreen);
  cash.addComponent<engine::SphereCollider>().isTrigger = true;
  cash.addComponent<AddCash>();
  body(cash);
  cash.setActive(false);
  return cash;
}

void buildWall(engine::World& world, engine::GameObject& layout, const PlacedObject& placed) {
  engine::GameObject& object = placeOnLayout(world, layout, "Wall", placed.position);
  object.setTag("Wall");
  makeTriggerVolume(object, {3.0f, 2.5f, 0.6f});
  TargetGate& wall = object.addComponent<TargetGate>();
  wall.Total_Count = placed.values.number("Total_Count");
  wall.un_BreakAble = &makeShape(world, object, "un_BreakAble", Mesh::Cube, {0, 1.25f, 0}, {3.0f, 2.5f, 0.6f}, kStone);
  engine::GameObject& broken = world.create("BreakAble", &object);
  for (int i = 0; i < 4; ++i)
    makeShape(world, broken, "Piece", Mesh::Cube, {-1.1f + 0.75f * i, 0.3f, 0.1f * (i % 2)}, {0.6f, 0.6f, 0.5f}, kRubble);
  broken.setActive(false);
  wall.BreakAble = &broken;
  wall.Cash = &hiddenCash(world, object);
  wall.Text_Total_Count = &makeWorldLabel(world, object, {0, 3.0f, 0}, 0.9f);
}

void buildGift(engine::World& world, engine::GameObject& layout, const PlacedObject& placed) {
  engine::GameObject& object = placeOnLayout(world, layout, "Gift", placed.position);
  object.setTag("Gift");
  object.setLocalScale(engine::Vec3(0.45f));  // its hit pulse rests at 0.45
  makeTriggerVolume(object, {3.0f, 3.0f, 3.0f});
  makeShape(world, object, "Box", Mesh::Cube, {0, 1.5f, 0}, engine::Vec3(3.0f), kGiftRed);
  Gift& gift = object.addComponent<Gift>();
  gift.Total_Count = placed.values.number("Total_Count");
  gift.Text_Total_Count = &makeWorldLabel(world, object, {0, 4.0f, 0}, 2.0f);
}

void checkTnt(const engine::ContentNode& object) {
  checkCount(object);
  if (object.has("detectionRadius")) readNumberAtLeast(object, "detectionRadius", 0.0f);
}

void buildTnt(engine::World& world, engine::GameObject& layout, const PlacedObject& placed) {
  engine::GameObject& object = placeOnLayout(world, layout, "TNT", placed.position);
  object.setTag("TNT");
  object.setLocalScale(engine::Vec3(0.4f));  // its hit pulse rests at 0.4
  makeTriggerVolume(object, {3.0f, 3.0f, 3.0f});
  makeShape(world, object, "Barrel", Mesh::Cylinder, {0, 1.5f, 0}, {2.5f, 3.0f, 2.5f}, kTntRed);
  Bomb& bomb = object.addComponent<Bomb>();
  bomb.Total_Count = placed.values.number("Total_Count");
  if (placed.values.has("detectionRadius")) bomb.detectionRadius = placed.values.number("detectionRadius");
  bomb.Text_Total_Count = &makeWorldLabel(world, object, {0, 4.0f, 0}, 2.2f);
}

void buildTower(engine::World& world, engine::GameObject& layout, const PlacedObject& placed) {
  engine::GameObject& object = placeOnLayout(world, layout, "Tower", placed.position);
  makeTriggerVolume(object, {5.0f, 8.0f, 2.0f});
  // First child: what disappears; second child: the base that falls apart.
  makeShape(world, object, "Top", Mesh::Cube, {0, 6.0f, 0}, {4.0f, 4.0f, 2.0f}, kTower);
  body(makeShape(world, object, "Base", Mesh::Cube, {0, 2.0f, 0}, {5.0f, 4.0f, 2.0f}, kTower));
  Tower& tower = object.addComponent<Tower>();
  tower.Total_Count = placed.values.number("Total_Count");
  tower.Text_Total_Count = &makeWorldLabel(world, object, {0, 9.0f, 0}, 1.2f);
}

void buildZombie(engine::World& world, engine::GameObject& layout, const PlacedObject& placed) {
  // The parent's first child is the body the rig runs into.
  engine::GameObject& parent = placeOnLayout(world, layout, "ZombieRoot", placed.position);
  engine::GameObject& object = world.create("Zombie", &parent);
  object.setTag("Zombie");
  makeTriggerVolume(object, {1.0f, 2.0f, 0.8f});
  makeShape(world, object, "Body", Mesh::Capsule, {0, 1.0f, 0}, {0.8f, 1.0f, 0.6f}, kZombieGreen);
  Zombie& zombie = object.addComponent<Zombie>();
  zombie.Total_Count = placed.values.number("Total_Count");
  zombie.Text_Total_Count = &makeWorldLabel(world, object, {0, 2.6f, 0}, 0.8f);
}

void buildBambo(engine::World& world, engine::GameObject& layout, const PlacedObject& placed) {
  engine::GameObject& parent = placeOnLayout(world, layout, "BamboRoot", placed.position);
  engine::GameObject& object = world.create("Bambo", &parent);
  object.setTag("Bambo");
  makeTriggerVolume(object, {1.2f, 3.0f, 0.6f});
  object.addComponent<Bambo>();
  for (int i = 0; i < 3; ++i)
    body(makeShape(world, object, "Stem", Mesh::Cylinder, {-0.4f + 0.4f * i, 1.5f, 0}, {0.25f, 3.0f, 0.25f}, kBamboo));
}

void buildTree(engine::World& world, engine::GameObject& layout, const PlacedObject& placed) {
  engine::GameObject& object = placeOnLayout(world, layout, "Tree", placed.position);
  makeTriggerVolume(object, {1.0f, 3.0f, 1.0f});
  makeShape(world, object, "Trunk", Mesh::Cylinder, {0, 1.0f, 0}, {0.5f, 2.0f, 0.5f}, kBark);
  makeShape(world, object, "Crown", Mesh::Sphere, {0, 2.6f, 0}, engine::Vec3(2.0f), kLeaves);
  object.addComponent<Tree>();
}

}  // namespace

LevelKind wallKind() { return {checkCount, buildWall}; }
LevelKind giftKind() { return {checkCount, buildGift}; }
LevelKind tntKind() { return {checkTnt, buildTnt}; }
LevelKind towerKind() { return {checkCount, buildTower}; }
LevelKind zombieKind() { return {checkCount, buildZombie}; }
LevelKind bamboKind() { return {checkNothing, buildBambo}; }
LevelKind treeKind() { return {checkNothing, buildTree}; }
