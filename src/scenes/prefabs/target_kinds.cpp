/*
 * Checks and builds the targets and obstacles that a layout can place on the track. Each kind
 * pairs a check of the layout's node with a builder, which puts together primitive shapes, a
 * trigger volume, a blob shadow and the behaviour component. Kinds with a count copy Total_Count
 * into that component and give it a world label. Components receive some parts through pointers
 * and find others by child order, so the order in which children are created matters. Parts meant
 * for later, such as rubble and cash, are built at once and left inactive.
 */
#include "scenes/prefabs/target_kinds.h"

#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "rig/run_cycle.h"
#include "scenes/prefabs/track_shapes.h"
#include "track/add_cash.h"
#include "track/bamboo.h"
#include "track/bomb.h"
#include "track/burst_apart.h"
#include "track/gift.h"
#include "track/target_gate.h"
#include "track/tower.h"
#include "track/tree.h"
#include "track/zombie.h"

namespace {

using engine::Mesh;
const engine::Vec4 kBrick{0.85f, 0.42f, 0.3f, 1.0f};
// Also colours the paper band on the cash, so a change here shows in both places.
const engine::Vec4 kMortar{0.93f, 0.87f, 0.78f, 1.0f};
const engine::Vec4 kRubble{0.75f, 0.38f, 0.28f, 1.0f};
const engine::Vec4 kRibbon{1.0f, 0.85f, 0.2f, 1.0f};
// Shared by the barrel's bands and fuse and by the tower's flagpole.
const engine::Vec4 kBand{0.25f, 0.1f, 0.1f, 1.0f};
const engine::Vec4 kWarning{1.0f, 0.9f, 0.2f, 1.0f};
const engine::Vec4 kZombieSkin{0.55f, 0.78f, 0.4f, 1.0f};
const engine::Vec4 kZombieShirt{0.5f, 0.3f, 0.6f, 1.0f};
const engine::Vec4 kZombieTrousers{0.35f, 0.3f, 0.25f, 1.0f};
const engine::Vec4 kEye{0.95f, 0.15f, 0.1f, 1.0f};
const engine::Vec4 kBambooNode{0.4f, 0.6f, 0.2f, 1.0f};
const engine::Vec4 kTowerTrim{0.62f, 0.58f, 0.55f, 1.0f};
const engine::Vec4 kWindow{0.18f, 0.16f, 0.24f, 1.0f};
const engine::Vec4 kDoor{0.45f, 0.28f, 0.16f, 1.0f};
const engine::Vec4 kFlag{0.92f, 0.2f, 0.2f, 1.0f};
const engine::Vec4 kCashGreen{0.3f, 0.8f, 0.35f, 1.0f};
const engine::Vec4 kNoteLight{0.55f, 0.9f, 0.55f, 1.0f};
const engine::Vec4 kGiftRed{0.9f, 0.25f, 0.35f, 1.0f};
const engine::Vec4 kTntRed{0.8f, 0.1f, 0.1f, 1.0f};
const engine::Vec4 kBamboo{0.55f, 0.8f, 0.3f, 1.0f};
const engine::Vec4 kBark{0.45f, 0.3f, 0.2f, 1.0f};
const engine::Vec4 kLeaves{0.2f, 0.6f, 0.25f, 1.0f};
const engine::Vec4 kBushLeaves{0.35f, 0.72f, 0.3f, 1.0f};
const engine::Vec4 kTower{0.84f, 0.8f, 0.74f, 1.0f};
const engine::Vec4 kBambooLight{0.68f, 0.86f, 0.36f, 1.0f};

// Called for its check alone; the value is read again by the builder from placed.values.
void checkCount(const engine::ContentNode& object) { readNumberAtLeast(object, "Total_Count", 0.0f); }
// For kinds whose builders take nothing from the layout but the position.
void checkNothing(const engine::ContentNode&) {}

// Adds a body that physics does not move while isKinematic stays set, so the part keeps its place
// until that flag is cleared.
engine::Rigidbody& body(engine::GameObject& object) {
  engine::Rigidbody& rigidbody = object.addComponent<engine::Rigidbody>();
  rigidbody.isKinematic = true;
  return rigidbody;
}

// The wall's cash: a wad of notes with a paper band, held up by a kinematic body until the wall breaks.
engine::GameObject& hiddenCash(engine::World& world, engine::GameObject& wall) {
  engine::GameObject& cash = makeShape(world, wall, "Cash", Mesh::Cube, {0, 1.0f, 0}, {0.8f, 0.3f, 0.5f}, kCashGreen);
  // Children are sized in the cash's own scale: 1.08 of its 0.3 height and 1.06 of its 0.5 depth
  // let the band stand slightly proud of the notes instead of sharing their faces.
  makeShape(world, cash, "Band", Mesh::Cube, {0, 0, 0}, {0.22f, 1.08f, 1.06f}, kMortar);
  makeShape(world, cash, "TopNote", Mesh::Cube, {0, 0.52f, 0}, {0.92f, 0.06f, 0.86f}, kNoteLight);
  cash.addComponent<engine::SphereCollider>().isTrigger = true;
  cash.addComponent<AddCash>();
  body(cash);
  // Inactive from the start, so the cash can be neither seen nor picked up through a wall that
  // still stands.
  cash.setActive(false);
  return cash;
}

// Mortar lines over the face the rig sees of a wall one unit cube in its own
// scale: five courses, the joints of each course half a brick from the one below.
void brickCourses(engine::World& world, engine::GameObject& wall) {
  constexpr int kCourses = 5;
  // The cube's front face is at -0.5 and the lines are 0.02 thick, so at -0.51 their backs just
  // touch the bricks and they stick out towards -z.
  for (const float face : {-0.51f}) {
    // Starts at 1 because a line lies between two courses: four lines for five courses, at y -0.3,
    // -0.1, 0.1 and 0.3.
    for (int row = 1; row < kCourses; ++row)
      makeShape(world, wall, "Mortar", Mesh::Cube, {0, -0.5f + static_cast<float>(row) / kCourses, face},
                {1.0f, 0.03f, 0.02f}, kMortar);
    for (int row = 0; row < kCourses; ++row)
      for (int joint = 0; joint < 3; ++joint) {
        // Row 0 has joints at -0.375, -0.125 and 0.125. Row 1 is shifted by 0.125, half of the
        // 0.25 brick, to -0.25, 0 and 0.25.
        const float x = -0.375f + 0.25f * static_cast<float>(joint) + (row % 2 ? 0.125f : 0.0f);
        makeShape(world, wall, "Joint", Mesh::Cube, {x, -0.4f + static_cast<float>(row) / kCourses, face},
                  {0.02f, 1.0f / kCourses, 0.02f}, kMortar);
      }
  }
}

void buildWall(engine::World& world, engine::GameObject& layout, const PlacedObject& placed) {
  engine::GameObject& object = placeOnLayout(world, layout, "Wall", placed.position);
  object.setTag("Wall");
  makeTriggerVolume(object, {3.0f, 2.5f, 0.6f});
  TargetGate& wall = object.addComponent<TargetGate>();
  wall.totalCount = placed.values.number("Total_Count");
  // This cube carries the wall's size as its scale, so its children are placed and sized in
  // fractions of 3 by 2.5 by 0.6.
  wall.unbreakable = &makeShape(world, object, "un_BreakAble", Mesh::Cube, {0, 1.25f, 0}, {3.0f, 2.5f, 0.6f}, kBrick);
  brickCourses(world, *wall.unbreakable);
  // The shadow goes with the standing wall: the burst pieces fly off the bare road.
  engine::GameObject& shadow = makeBlobShadow(world, *wall.unbreakable, {3.6f / 3.0f, 1.4f / 0.6f});
  // The shadow's parent is centred 1.25 above the ground. Half a unit in its scale is 0.5 * 2.5 =
  // 1.25, which brings the shadow down to the road. The sizes above are divided by 3 and 0.6 for
  // the same reason.
  shadow.setLocalPosition(shadow.localPosition() - engine::Vec3(0, 0.5f, 0));
  // A sibling of the standing wall and not its child, so the pieces can be shown while the whole
  // wall is hidden. The cash hangs from the same parent.
  engine::GameObject& broken = world.create("BreakAble", &object);
  // Nine pieces fill the outline of the wall: columns at x -1, 0 and 1, rows at y 0.45, 1.25 and
  // 2.05. Each is a little smaller than its cell, so neighbours do not touch.
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      makeShape(world, broken, "Piece", Mesh::Cube,
                {-1.0f + 1.0f * static_cast<float>(column), 0.45f + 0.8f * static_cast<float>(row), 0.0f},
                {0.9f, 0.7f, 0.5f}, (row + column) % 2 ? kRubble : kBrick);
  broken.addComponent<BurstApart>();
  broken.setActive(false);
  wall.breakable = &broken;
  wall.cash = &hiddenCash(world, object);
  wall.totalCountText = &makeWorldLabel(world, object, {0, 3.0f, 0}, 0.9f);
}

void buildGift(engine::World& world, engine::GameObject& layout, const PlacedObject& placed) {
  engine::GameObject& object = placeOnLayout(world, layout, "Gift", placed.position);
  object.setTag("Gift");
  // Sizes below are in this scale: the box of 3 comes out 1.35 wide, and the label of 2.0 comes
  // out at 0.9, the same as the wall's.
  object.setLocalScale(engine::Vec3(0.45f));  // its hit pulse rests at 0.45
  makeTriggerVolume(object, {3.0f, 3.0f, 3.0f});
  makeBlobShadow(world, object, {4.2f, 4.2f});
  makeShape(world, object, "Box", Mesh::Cube, {0, 1.5f, 0}, engine::Vec3(3.0f), kGiftRed);
  // Wider than the box by 0.03 on each side, so ribbon and box have no faces in the same plane to
  // flicker.
  makeShape(world, object, "RibbonAcross", Mesh::Cube, {0, 1.5f, 0}, {3.06f, 3.06f, 0.5f}, kRibbon);
  makeShape(world, object, "RibbonAlong", Mesh::Cube, {0, 1.5f, 0}, {0.5f, 3.06f, 3.06f}, kRibbon);
  for (const float side : {-1.0f, 1.0f}) {
    engine::GameObject& loop =
        makeShape(world, object, "Bow", Mesh::Sphere, {side * 0.5f, 3.25f, 0}, {1.0f, 0.6f, 0.5f}, kRibbon);
    // The sign of side mirrors the tilt, so the two loops lean opposite ways.
    loop.setLocalEulerAngles({0, 0, side * 25.0f});
  }
  Gift& gift = object.addComponent<Gift>();
  gift.totalCount = placed.values.number("Total_Count");
  gift.totalCountText = &makeWorldLabel(world, object, {0, 4.0f, 0}, 2.0f);
}

void checkTnt(const engine::ContentNode& object) {
  checkCount(object);
  // Optional, so it is checked only when present; a missing radius is valid and buildTnt then
  // keeps the component's default.
  if (object.has("detectionRadius")) readNumberAtLeast(object, "detectionRadius", 0.0f);
}

void buildTnt(engine::World& world, engine::GameObject& layout, const PlacedObject& placed) {
  engine::GameObject& object = placeOnLayout(world, layout, "TNT", placed.position);
  object.setTag("TNT");
  // As with the gift, parts are modelled large and shrunk here: the barrel's width of 2.5 becomes
  // 1.0.
  object.setLocalScale(engine::Vec3(0.4f));  // its hit pulse rests at 0.4
  makeTriggerVolume(object, {3.0f, 3.0f, 3.0f});
  makeBlobShadow(world, object, {3.6f, 3.6f});
  makeShape(world, object, "Barrel", Mesh::Cylinder, {0, 1.5f, 0}, {2.5f, 1.5f, 2.5f}, kTntRed);
  // The bands sit 0.35 from each end of a barrel 3 high. Their 2.6 width clears the warning
  // stripe's 2.56, which in turn clears the barrel's 2.5.
  for (const float y : {0.35f, 2.65f})
    makeShape(world, object, "Band", Mesh::Cylinder, {0, y, 0}, {2.6f, 0.12f, 2.6f}, kBand);
  makeShape(world, object, "Warning", Mesh::Cylinder, {0, 1.5f, 0}, {2.56f, 0.25f, 2.56f}, kWarning);
  makeShape(world, object, "Fuse", Mesh::Cylinder, {0.5f, 3.3f, 0}, {0.15f, 0.3f, 0.15f}, kBand);
  Bomb& bomb = object.addComponent<Bomb>();
  bomb.totalCount = placed.values.number("Total_Count");
  if (placed.values.has("detectionRadius")) bomb.detectionRadius = placed.values.number("detectionRadius");
  bomb.totalCountText = &makeWorldLabel(world, object, {0, 4.0f, 0}, 2.2f);
}

// A stone keep of two levels: the base with its door and courses, the upper
// level with its windows, battlements and a flag.
void buildTower(engine::World& world, engine::GameObject& layout, const PlacedObject& placed) {
  engine::GameObject& object = placeOnLayout(world, layout, "Tower", placed.position);
  makeTriggerVolume(object, {5.0f, 8.0f, 2.0f});
  // First child: what disappears; second child: the base that falls apart.
  engine::GameObject& top = makeChild(world, object, "Top", {0, 4.0f, 0});
  makeShape(world, top, "Keep", Mesh::Cube, {0, 1.6f, 0}, {4.0f, 3.2f, 2.0f}, kTower);
  makeShape(world, top, "Ledge", Mesh::Cube, {0, 0.1f, 0}, {4.5f, 0.35f, 2.5f}, kTowerTrim);
  makeShape(world, top, "Parapet", Mesh::Cube, {0, 3.3f, 0}, {4.5f, 0.4f, 2.5f}, kTowerTrim);
  // Five merlons from x -1.9 to 1.9. A step of 0.95 less a width of 0.55 leaves gaps of 0.4, and
  // the outer edges at 2.175 stay within the parapet's 2.25.
  for (int merlon = 0; merlon < 5; ++merlon)
    makeShape(world, top, "Merlon", Mesh::Cube, {-1.9f + 0.95f * static_cast<float>(merlon), 3.8f, 0},
              {0.55f, 0.6f, 2.5f}, kTowerTrim);
  for (const float side : {-1.0f, 1.0f})
    makeShape(world, top, "Window", Mesh::Cube, {side * 1.0f, 1.7f, -1.01f}, {0.5f, 1.0f, 0.02f}, kWindow);
  makeShape(world, top, "Pole", Mesh::Cylinder, {0, 5.0f, 0}, {0.1f, 1.0f, 0.1f}, kBand);
  makeShape(world, top, "Flag", Mesh::Cube, {0.45f, 5.6f, 0}, {0.8f, 0.5f, 0.05f}, kFlag);
  engine::GameObject& base = makeShape(world, object, "Base", Mesh::Cube, {0, 2.0f, 0}, {5.0f, 4.0f, 2.0f}, kTower);
  body(base);
  // Children of the base, so they move with it when it falls. Sizes are fractions of 5 by 4 by 2:
  // a width of 1.01 is 5.05 units, just proud of the stone.
  for (const float y : {-0.25f, 0.0f, 0.25f})
    makeShape(world, base, "Course", Mesh::Cube, {0, y, 0}, {1.01f, 0.02f, 1.02f}, kTowerTrim);
  for (const float side : {-0.5f, 0.5f})
    makeShape(world, base, "Corner", Mesh::Cube, {side, 0, 0}, {0.08f, 1.0f, 1.06f}, kTowerTrim);
  // Half the base's height and centred at -0.25, so it runs from the ground at -0.5 up to the
  // middle, 2 units tall.
  makeShape(world, base, "Door", Mesh::Cube, {0, -0.25f, -0.51f}, {0.22f, 0.5f, 0.02f}, kDoor);
  // The shadow and the label come after Top and Base, which must keep the first and second place
  // among the children.
  makeBlobShadow(world, object, {6.0f, 3.0f});
  Tower& tower = object.addComponent<Tower>();
  tower.totalCount = placed.values.number("Total_Count");
  tower.totalCountText = &makeWorldLabel(world, object, {0, 9.0f, 0}, 1.2f);
}

// A hunched figure facing the rig (towards -z), arms reaching out, shuffling on the spot.
void zombieFigure(engine::World& world, engine::GameObject& object) {
  engine::GameObject& figure = makeChild(world, object, "Figure", {0, 0, 0});
  // The figure is modelled facing +z, with its eyes at z 0.37, and this half turn points it at the
  // rig. Left and right parts therefore swap sides in the parent's x.
  figure.setLocalEulerAngles({0, 180.0f, 0});
  RunCycle& walk = figure.addComponent<RunCycle>();
  walk.stridesPerSecond = 0.8f;
  // Makes a pivot at the joint and hangs the capsule below it, so turning the pivot swings the
  // limb from hip or shoulder. A leg of 0.66 from a hip at 0.7 ends 0.04 above the ground. The
  // pivot is returned, as that is what RunCycle needs.
  auto limb = [&](engine::GameObject& parent, const char* name, engine::Vec3 top, float length, float thickness,
                  engine::Vec4 color) -> engine::GameObject& {
    engine::GameObject& pivot = makeChild(world, parent, name, top);
    makeShape(world, pivot, "Shape", Mesh::Capsule, {0, -length * 0.5f, 0}, {thickness, length * 0.5f, thickness},
              color);
    return pivot;
  };
  walk.leftLeg = limb(figure, "LeftLeg", {-0.16f, 0.7f, 0}, 0.66f, 0.24f, kZombieTrousers);
  walk.rightLeg = limb(figure, "RightLeg", {0.16f, 0.7f, 0}, 0.66f, 0.24f, kZombieTrousers);
  // Chest, head and arms hang from this object and the legs do not, so moving walk.body carries
  // the upper half and leaves the legs to their own swing.
  engine::GameObject& upper = makeChild(world, figure, "UpperBody", {0, 0, 0});
  walk.body = upper;
  engine::GameObject& chest =
      makeShape(world, upper, "Body", Mesh::Capsule, {0, 1.1f, 0.05f}, {0.6f, 0.34f, 0.42f}, kZombieShirt);
  chest.setLocalEulerAngles({15.0f, 0, 0});
  makeShape(world, upper, "Head", Mesh::Sphere, {0, 1.72f, 0.15f}, engine::Vec3(0.46f), kZombieSkin);
  for (const float side : {-1.0f, 1.0f})
    makeShape(world, upper, "Eye", Mesh::Sphere, {side * 0.1f, 1.76f, 0.37f}, engine::Vec3(0.09f), kEye);
  walk.leftArm = limb(upper, "LeftArm", {-0.36f, 1.4f, 0.05f}, 0.62f, 0.16f, kZombieSkin);
  walk.rightArm = limb(upper, "RightArm", {0.36f, 1.4f, 0.05f}, 0.62f, 0.16f, kZombieSkin);
}

void buildZombie(engine::World& world, engine::GameObject& layout, const PlacedObject& placed) {
  // The parent's first child is the body the rig runs into.
  engine::GameObject& parent = placeOnLayout(world, layout, "ZombieRoot", placed.position);
  // The tag, trigger and component sit on this child and not on the root. It must stay the root's
  // first child, so add further children of the root after it.
  engine::GameObject& object = world.create("Zombie", &parent);
  object.setTag("Zombie");
  makeTriggerVolume(object, {1.0f, 2.0f, 0.8f});
  zombieFigure(world, object);
  makeBlobShadow(world, object, {1.1f, 0.9f});
  Zombie& zombie = object.addComponent<Zombie>();
  zombie.totalCount = placed.values.number("Total_Count");
  zombie.totalCountText = &makeWorldLabel(world, object, {0, 2.6f, 0}, 0.8f);
}

// A clump of four green stalks of different heights, ringed at every joint,
// with a few leaves at their tops; each stalk falls on its own.
void buildBamboo(engine::World& world, engine::GameObject& layout, const PlacedObject& placed) {
  struct Stalk {
    float x, z, height, lean;
  };
  // Heights and offsets differ so that the stalks do not line up; lean is in degrees about z, and
  // its sign tips a stalk to one side or the other.
  constexpr Stalk kStalks[] = {{-0.45f, 0.05f, 2.8f, -4.0f},
                               {-0.15f, -0.1f, 3.4f, 2.0f},
                               {0.15f, 0.1f, 3.0f, -2.0f},
                               {0.45f, -0.05f, 3.6f, 5.0f}};
  constexpr float kJoint = 0.6f;  // between the rings of a stalk
  engine::GameObject& parent = placeOnLayout(world, layout, "BamboRoot", placed.position);
  engine::GameObject& object = world.create("Bambo", &parent);
  object.setTag("Bambo");
  makeTriggerVolume(object, {1.2f, 3.0f, 0.6f});
  object.addComponent<Bamboo>();
  makeBlobShadow(world, object, {1.6f, 0.8f});
  int count = 0;
  for (const Stalk& stalk : kStalks) {
    // The pivot is at the foot of the stalk, so the lean tilts it from the ground. Cane, rings and
    // leaves are all children of the stem and follow its body.
    engine::GameObject& stem = makeChild(world, object, "Stem", {stalk.x, 0, stalk.z});
    stem.setLocalEulerAngles({0, 0, stalk.lean});
    body(stem);
    // Alternates two greens: the first and third stalks take the light one.
    const engine::Vec4 cane = count++ % 2 ? kBamboo : kBambooLight;
    makeShape(world, stem, "Cane", Mesh::Cylinder, {0, stalk.height / 2, 0}, {0.17f, stalk.height / 2, 0.17f}, cane);
    // Starts one joint up and stops below the tip: a stalk of 2.8 gets rings at 0.6, 1.2, 1.8 and
    // 2.4.
    for (float y = kJoint; y < stalk.height; y += kJoint)
      makeShape(world, stem, "Node", Mesh::Cylinder, {0, y, 0}, {0.21f, 0.035f, 0.21f}, kBambooNode);
    for (const float side : {-1.0f, 1.0f}) {
      engine::GameObject& leaf = makeShape(world, stem, "Leaf", Mesh::Sphere, {side * 0.22f, stalk.height - 0.3f, 0},
                                           {0.5f, 0.06f, 0.16f}, kLeaves);
      leaf.setLocalEulerAngles({0, side * 20.0f, side * -25.0f});
    }
  }
}

void buildTree(engine::World& world, engine::GameObject& layout, const PlacedObject& placed) {
  engine::GameObject& object = placeOnLayout(world, layout, "Tree", placed.position);
  makeTriggerVolume(object, {1.0f, 3.0f, 1.0f});
  makeBlobShadow(world, object, {2.4f, 2.4f});
  makeShape(world, object, "Trunk", Mesh::Cylinder, {0, 1.0f, 0}, {0.5f, 2.0f, 0.5f}, kBark);
  makeShape(world, object, "Crown", Mesh::Sphere, {0, 2.6f, 0}, engine::Vec3(2.0f), kLeaves);
  // A smaller, lighter ball set off centre breaks up the round outline of the crown.
  makeShape(world, object, "CrownTop", Mesh::Sphere, {0.3f, 3.5f, -0.2f}, engine::Vec3(1.3f), kBushLeaves);
  object.addComponent<Tree>();
}

}  // namespace

// The checks and builders above are local to this unit, so these pairs are the way to reach them.
// A check must cover the keys its builder reads; a new key belongs in both.
LevelKind wallKind() { return {checkCount, buildWall}; }
LevelKind giftKind() { return {checkCount, buildGift}; }
LevelKind tntKind() { return {checkTnt, buildTnt}; }
LevelKind towerKind() { return {checkCount, buildTower}; }
LevelKind zombieKind() { return {checkCount, buildZombie}; }
LevelKind bambooKind() { return {checkNothing, buildBamboo}; }
LevelKind treeKind() { return {checkNothing, buildTree}; }
