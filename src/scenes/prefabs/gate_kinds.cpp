/*
 * Checks and builds the five gate kinds a layout can place. Each kind pairs a check, which reads
 * the values of a layout entry, with a build, which reads them again and creates the objects under
 * the layout. Stat gates and add-gun gates each have one assembly function, used both for a gate
 * placed directly and for the template a spawner holds. The builders only create parts and hand
 * them to the gate components, which keep references to the labels, images and icons they drive.
 */
#include "scenes/prefabs/gate_kinds.h"

#include <cmath>
#include <vector>

#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "scenes/prefabs/gate_icons.h"
#include "scenes/prefabs/track_shapes.h"
#include "track/add_guns_gate.h"
#include "track/bonus_gate.h"
#include "track/bullet_gate_spawner.h"
#include "track/fill_gauge.h"
#include "track/gate.h"
#include "track/gate_spawner.h"

namespace {

constexpr float kGateScale = 29.0f;  // a stat gate's resting scale; its hit pulse ends there
constexpr float kUnit = 1.0f / kGateScale;
const engine::Vec4 kFrameColor{0.95f, 0.95f, 1.0f, 1.0f};
const engine::Vec4 kGlass{0.5f, 0.8f, 1.0f, 0.45f};
const engine::Vec4 kGold{1.0f, 0.8f, 0.2f, 1.0f};
const engine::Vec4 kGunMetal{0.3f, 0.32f, 0.36f, 1.0f};
const engine::Vec4 kChamber{0.12f, 0.12f, 0.14f, 1.0f};
constexpr int kMagazineBullets = 6;

// Two posts and a top bar around an opening 2.8 wide and 3 high, in world units
// divided by `unit` (the stat gate is built small and scaled up).
void gateFrame(engine::World& world, engine::GameObject& gate, float unit) {
  using engine::Mesh;
  // The posts' inner faces lie at 1.5 - 0.1 = 1.4 on each side, which gives the 2.8 opening. The
  // trigger volumes use the same width, so change them together.
  makeShape(world, gate, "PostLeft", Mesh::Cube, engine::Vec3(-1.5f, 1.5f, 0) * unit,
            engine::Vec3(0.2f, 3, 0.2f) * unit, kFrameColor);
  makeShape(world, gate, "PostRight", Mesh::Cube, engine::Vec3(1.5f, 1.5f, 0) * unit,
            engine::Vec3(0.2f, 3, 0.2f) * unit, kFrameColor);
  makeShape(world, gate, "TopBar", Mesh::Cube, engine::Vec3(0, 3.1f, 0) * unit, engine::Vec3(3.2f, 0.2f, 0.2f) * unit,
            kFrameColor);
}

// Works on a placed object or on a template. It sets only the multiplier; the gate's type and
// count are left for the caller to fill in.
engine::GameObject& statGate(engine::World& world, engine::GameObject& gateObject, float multiplier) {
  gateObject.setLocalScale(engine::Vec3(kGateScale));
  makeTriggerVolume(gateObject, engine::Vec3(2.8f, 3.0f, 0.3f) * kUnit);
  gateFrame(world, gateObject, kUnit);
  Gate& gate = gateObject.addComponent<Gate>();
  gate.multiplier = multiplier;
  engine::GameObject& area = world.create("Color Changing Area", &gateObject);
  area.setLocalPosition(engine::Vec3(0, 1.5f, 0) * kUnit);
  engine::SpriteRenderer& sprite = area.addComponent<engine::SpriteRenderer>();
  sprite.size = engine::Vec2(2.8f, 3.0f) * kUnit;
  sprite.color = {0, 1, 0, 0.45f};
  gate.image = &sprite;
  engine::GameObject& sheen = world.create("Flash", &gateObject);
  // Slightly nearer the approaching rig than the coloured area, so the two sprites do not share a
  // plane.
  sheen.setLocalPosition(engine::Vec3(0, 1.5f, -0.02f) * kUnit);
  engine::SpriteRenderer& flash = sheen.addComponent<engine::SpriteRenderer>();
  flash.size = sprite.size;
  flash.color = {1, 1, 1, 0};
  flash.setEnabled(false);
  gate.flash = &flash;
  gate.kindIcons = &buildStatIcons(world, gateObject, engine::Vec3(0, 3.75f, 0) * kUnit, kUnit);
  gate.powerUpTypeText = &makeWorldLabel(world, gateObject, engine::Vec3(0, 2.3f, 0) * kUnit, 0.5f * kUnit);
  gate.totalCountText = &makeWorldLabel(world, gateObject, engine::Vec3(0, 1.4f, 0) * kUnit, 0.9f * kUnit);
  return gateObject;
}

// The charge of a mode gate, shown low across its opening: a dark groove filling with gold.
void chargeGauge(engine::World& world, engine::GameObject& gate, engine::Image& charge) {
  // The bar is 0.1 narrower than its groove, which leaves a dark rim of 0.05 at each end. Its
  // front face is at z -0.04 against the groove's -0.01, so the gold stands out in front.
  constexpr float kWidth = 2.4f;
  engine::GameObject& gauge = makeChild(world, gate, "Gauge", {0, 0.6f, -0.05f});
  makeShape(world, gauge, "Groove", engine::Mesh::Cube, {0, 0, 0.02f}, {kWidth + 0.1f, 0.3f, 0.06f}, kChamber);
  FillGauge& shown = gauge.addComponent<FillGauge>();
  // The gauge holds no charge of its own: it is tied to the gate's fill image, which must live as
  // long as the gauge.
  shown.source = &charge;
  shown.bar = &makeShape(world, gauge, "Charge", engine::Mesh::Cube, {0, 0, 0}, {kWidth, 0.22f, 0.08f}, kGold);
  shown.width = kWidth;
}

// Positions are local to the spawner: a marker at [-1.5, 0, 0] under a spawner at z 40 stands at x
// -1.5, z 40. List order is kept, and an empty list gives no markers.
std::vector<engine::Ref<engine::GameObject>> markers(engine::World& world, engine::GameObject& spawner,
                                                     const engine::ContentNode& list) {
  std::vector<engine::Ref<engine::GameObject>> made;
  for (const engine::ContentNode& at : list.items()) {
    engine::GameObject& marker = world.create("Marker", &spawner);
    marker.setLocalPosition(at.vec3());
    made.emplace_back(&marker);
  }
  return made;
}

void checkMarkers(const engine::ContentNode& object) {
  // The values are dropped; each entry is read here the same way markers() reads it when building.
  for (const engine::ContentNode& at : object.field("markers").items()) at.vec3();
}

// Built at world size, so the frame's unit is 1, unlike the stat gate.
void addGunGate(engine::World& world, engine::GameObject& root, float count) {
  makeTriggerVolume(root, {2.8f, 3.0f, 0.3f});
  gateFrame(world, root, 1.0f);
  AddGunsGate& gate = root.addComponent<AddGunsGate>();
  gate.totalCount = count;
  gate.totalCountText = &makeWorldLabel(world, root, {0, 3.6f, 0}, 0.8f);
  // The magazine turns about the track's axis as it fills: a drum facing the rig, a chamber per bullet.
  engine::GameObject& magazine = makeChild(world, root, "Magzine", {0, 1.5f, 0});
  gate.magazine = &magazine;
  makeShape(world, magazine, "Drum", engine::Mesh::Cylinder, {0, 0, 0}, {1.8f, 0.12f, 1.8f}, kGunMetal)
      .setLocalEulerAngles({90.0f, 0, 0});
  // The parts step towards the rig: drum at z 0, hub at -0.1, chambers at -0.12, bullets at -0.14.
  // Without these steps the drum could hide them.
  makeShape(world, magazine, "Hub", engine::Mesh::Cylinder, {0, 0, -0.1f}, {0.4f, 0.1f, 0.4f}, kFrameColor)
      .setLocalEulerAngles({90.0f, 0, 0});
  for (int i = 0; i < kMagazineBullets; ++i) {
    // The step of 60 degrees belongs to six bullets, 6 x 60 = 360; another count needs another
    // step. Bullet 0 sits at the top (0, 0.55), and bullet 1 at 60 degrees lands at about (0.48,
    // 0.28).
    const float degrees = 60.0f * static_cast<float>(i), angle = glm::radians(degrees);
    const engine::Vec3 at(0.55f * std::sin(angle), 0.55f * std::cos(angle), -0.14f);
    makeShape(world, magazine, "Chamber", engine::Mesh::Cylinder, at + engine::Vec3(0, 0, 0.02f), {0.32f, 0.02f, 0.32f},
              kChamber)
        .setLocalEulerAngles({90.0f, 0, 0});
    engine::GameObject& bullet =
        makeShape(world, magazine, "MagzineBullet", engine::Mesh::Cylinder, at, {0.26f, 0.05f, 0.26f}, kGold);
    bullet.setLocalEulerAngles({90.0f, 0, 0});
    // Every bullet starts hidden, leaving its dark chamber visible; the gate receives them in ring
    // order from the top.
    bullet.setActive(false);
    gate.bullets.emplace_back(&bullet);
  }
}

// ---- kinds ----------------------------------------------------------------

void checkGate(const engine::ContentNode& object) {
  readChoice(object, "Gate_Type", {"Damage", "Range", "FireRate"});
  object.number("Total_Count");  // below 0 a red gate: it takes from the stat
  readNumberAtLeast(object, "Multiplier", 0.0f);
}

void buildGate(engine::World& world, engine::GameObject& layout, const PlacedObject& placed) {
  engine::GameObject& object = placeOnLayout(world, layout, "Gate", placed.position);
  Gate& gate = *statGate(world, object, placed.values.number("Multiplier")).getComponent<Gate>();
  // The index of the chosen name is cast straight to the enum, so the names must stand in
  // GateType's order, and in the same order as in checkGate. "FireRate" gives 2.
  gate.gateType = static_cast<GateType>(readChoice(placed.values, "Gate_Type", {"Damage", "Range", "FireRate"}));
  gate.totalCount = placed.values.number("Total_Count");
}

void checkGateSpawner(const engine::ContentNode& object) {
  readNumberAtLeast(object, "Multiplier", 0.0f);
  checkMarkers(object);
}

void buildGateSpawner(engine::World& world, engine::GameObject& layout, const PlacedObject& placed) {
  engine::GameObject& object = placeOnLayout(world, layout, "GateSpawner", placed.position);
  GateSpawner& spawner = object.addComponent<GateSpawner>();
  spawner.gatePositions = markers(world, object, placed.values.field("markers"));
  // Each spawner makes its own template, so one multiplier applies to all its gates.
  spawner.gatePrefab = &statGate(world, world.createTemplate("StatGate"), placed.values.number("Multiplier"));
}

void buildBulletGateSpawner(engine::World& world, engine::GameObject& layout, const PlacedObject& placed) {
  engine::GameObject& object = placeOnLayout(world, layout, "BulletGateSpawner", placed.position);
  BulletGateSpawner& spawner = object.addComponent<BulletGateSpawner>();
  spawner.gatePositions = markers(world, object, placed.values.field("markers"));
  engine::GameObject& prefab = world.createTemplate("AddGunGate");
  // The template carries a count of 0, as this kind has no count in the layout.
  addGunGate(world, prefab, 0.0f);
  spawner.bulletGatePrefab = &prefab;
}

// The order must match BonusGateType, because the index read from it is cast to that enum.
const std::initializer_list<const char*> kBonusTypes = {"Cash", "GiftBox", "Penetration", "Split", "Fire"};

void checkBonusGate(const engine::ContentNode& object) {
  readChoice(object, "Bonus_Type", kBonusTypes);
  readIntegerAtLeast(object, "Total_Count", 0);
  readIntegerAtLeast(object, "Multiplier", 0);
}

void buildBonusGate(engine::World& world, engine::GameObject& layout, const PlacedObject& placed) {
  engine::GameObject& object = placeOnLayout(world, layout, "BonusGate", placed.position);
  makeTriggerVolume(object, {2.8f, 3.0f, 0.3f});
  gateFrame(world, object, 1.0f);
  makeShape(world, object, "Glass", engine::Mesh::Quad, {0, 1.5f, 0}, {2.8f, 3.0f, 1}, kGlass);
  BonusGate& gate = object.addComponent<BonusGate>();
  gate.bonusType = static_cast<BonusGateType>(readChoice(placed.values, "Bonus_Type", kBonusTypes));
  gate.totalCount = placed.values.integer("Total_Count");
  gate.multiplier = placed.values.integer("Multiplier");
  gate.powerUpTypeText = &makeWorldLabel(world, object, {0, 2.4f, 0}, 0.5f);
  // The count's pulse rests at scale 0.4, so its text is made large enough to read at that scale.
  gate.totalCountText = &makeWorldLabel(world, object, {0, 1.5f, 0}, 2.2f);
  // 2.2 x 0.4 = 0.88, close to the 0.9 of a stat gate's count.
  gate.totalCountText->gameObject().setLocalScale(engine::Vec3(0.4f));
  engine::GameObject& bar = world.create("Fill_Image", &object);
  bar.setLocalPosition({0, 0.6f, 0});
  engine::Image& fill = bar.addComponent<engine::Image>();
  fill.color = kGold;
  fill.fillMethod = engine::FillMethod::Horizontal;
  // Starts empty; every bonus type gets this image, including those without a gauge.
  fill.setFillAmount(0.0f);
  gate.fillImage = &fill;
  buildBonusIcon(world, object, {0, 3.8f, 0}, gate.bonusType);
  // Relies on the enum's order: Penetration, Split and Fire get a gauge, while Cash and GiftBox
  // come before them and get none.
  if (gate.bonusType >= BonusGateType::Penetration) chargeGauge(world, object, fill);
}

void checkAddGunGate(const engine::ContentNode& object) { readNumberAtLeast(object, "Total_Count", 0.0f); }

void buildAddGunGate(engine::World& world, engine::GameObject& layout, const PlacedObject& placed) {
  addGunGate(world, placeOnLayout(world, layout, "AddGunsGate", placed.position), placed.values.number("Total_Count"));
}

}  // namespace

LevelKind gateKind() { return {checkGate, buildGate}; }
LevelKind gateSpawnerKind() { return {checkGateSpawner, buildGateSpawner}; }
// Markers are the only values this kind reads besides its position, so checkMarkers serves as its
// whole check.
LevelKind bulletGateSpawnerKind() { return {checkMarkers, buildBulletGateSpawner}; }
LevelKind bonusGateKind() { return {checkBonusGate, buildBonusGate}; }
LevelKind addGunGateKind() { return {checkAddGunGate, buildAddGunGate}; }
