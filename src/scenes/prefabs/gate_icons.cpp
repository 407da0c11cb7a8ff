/*
 * Draws the pictures over the gates from primitive shapes. Each draw function fills an empty icon
 * object at its own origin, and the two build functions at the end place that object on the gate
 * and choose which draw functions run. The pictures are seen from the negative z side, so a
 * smaller z brings a shape to the front.
 */
#include "scenes/prefabs/gate_icons.h"

#include <cmath>
#include <utility>

#include "scenes/prefabs/track_shapes.h"

namespace {

using engine::Mesh;
using engine::Vec3;
using engine::Vec4;

const Vec4 kBrass{1.0f, 0.72f, 0.2f, 1.0f};
const Vec4 kCopper{0.95f, 0.45f, 0.25f, 1.0f};
const Vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Vec4 kAim{0.95f, 0.2f, 0.2f, 1.0f};
const Vec4 kRibbon{1.0f, 0.85f, 0.2f, 1.0f};
const Vec4 kGiftRed{0.9f, 0.25f, 0.35f, 1.0f};
const Vec4 kPierce{0.35f, 0.65f, 1.0f, 1.0f};
const Vec4 kFlameOuter{1.0f, 0.35f, 0.1f, 1.0f};
const Vec4 kFlameInner{1.0f, 0.85f, 0.25f, 1.0f};

// A cartridge standing up: a brass case and a copper tip, `height` tall.
void cartridge(engine::World& world, engine::GameObject& icon, Vec3 at, float height, float tilt = 0.0f) {
  // Case and tip hang under one object at the cartridge's middle, so the tilt turns them together.
  // All sizes are shares of the height.
  engine::GameObject& round = makeChild(world, icon, "Round", at);
  round.setLocalEulerAngles({0.0f, 0.0f, tilt});
  const float width = height * 0.32f;
  makeShape(world, round, "Case", Mesh::Cylinder, {0.0f, -height * 0.2f, 0.0f}, {width, height * 0.3f, width}, kBrass);
  makeShape(world, round, "Tip", Mesh::Capsule, {0.0f, height * 0.15f, 0.0f},
            {width * 0.95f, height * 0.3f, width * 0.95f}, kCopper);
}

void damage(engine::World& world, engine::GameObject& icon) { cartridge(world, icon, {0, 0, 0}, 1.0f); }

// Rings from the outside in, each standing a little before the one around it.
void range(engine::World& world, engine::GameObject& icon) {
  // Only the first entry names std::pair; the list takes its element type from it.
  for (const auto& [size, color] : {std::pair{1.0f, kAim}, {0.75f, kWhite}, {0.45f, kAim}, {0.2f, kWhite}})
    makeShape(world, icon, "Ring", Mesh::Cylinder, {0, 0, 0.06f * size}, {size, 0.02f, size}, color)
        .setLocalEulerAngles({90.0f, 0, 0});
  makeShape(world, icon, "Across", Mesh::Cube, {0, 0, -0.02f}, {1.2f, 0.06f, 0.02f}, kWhite);
  makeShape(world, icon, "Down", Mesh::Cube, {0, 0, -0.02f}, {0.06f, 1.2f, 0.02f}, kWhite);
}

void fireRate(engine::World& world, engine::GameObject& icon) {
  // At height 0.8 a case is 0.8 * 0.32 = 0.256 wide, so a spacing of 0.35 leaves a gap between the
  // rounds.
  for (const float x : {-0.35f, 0.0f, 0.35f}) cartridge(world, icon, {x, 0, 0}, 0.8f);
}

void coin(engine::World& world, engine::GameObject& icon) {
  makeShape(world, icon, "Coin", Mesh::Cylinder, {0, 0, 0}, {0.9f, 0.06f, 0.9f}, kBrass)
      .setLocalEulerAngles({90, 0, 0});
  // As thick as the coin but moved 0.01 forward, so its front does not coincide with the coin's.
  makeShape(world, icon, "Face", Mesh::Cylinder, {0, 0, -0.01f}, {0.7f, 0.06f, 0.7f}, kFlameInner)
      .setLocalEulerAngles({90, 0, 0});
}

void gift(engine::World& world, engine::GameObject& icon) {
  makeShape(world, icon, "Box", Mesh::Cube, {0, -0.1f, 0}, Vec3(0.7f), kGiftRed);
  // The ribbons are 0.72 where the box is 0.7, so they stand out a little on every side they
  // cross.
  makeShape(world, icon, "RibbonAcross", Mesh::Cube, {0, -0.1f, 0}, {0.72f, 0.72f, 0.15f}, kRibbon);
  makeShape(world, icon, "RibbonAlong", Mesh::Cube, {0, -0.1f, 0}, {0.15f, 0.72f, 0.72f}, kRibbon);
  // The sign mirrors both the offset and the tilt, giving the two loops of the bow.
  for (const float side : {-1.0f, 1.0f})
    makeShape(world, icon, "Bow", Mesh::Sphere, {side * 0.14f, 0.34f, 0}, {0.26f, 0.16f, 0.14f}, kRibbon)
        .setLocalEulerAngles({0, 0, side * 25.0f});
}

void pierce(engine::World& world, engine::GameObject& icon) {
  makeShape(world, icon, "Shaft", Mesh::Cube, {-0.15f, 0, 0}, {0.8f, 0.14f, 0.1f}, kPierce);
  makeShape(world, icon, "Head", Mesh::Gem, {0.35f, 0, 0}, {0.4f, 0.45f, 0.4f}, kPierce)
      .setLocalEulerAngles({0, 0, -90.0f});
  makeShape(world, icon, "Plate", Mesh::Cube, {0.05f, 0, 0.02f}, {0.08f, 0.8f, 0.3f}, kWhite);
}

void split(engine::World& world, engine::GameObject& icon) {
  // A positive tilt leans the top towards negative x, and the offset follows it: 30 degrees gives
  // x -0.45 * 0.5 = -0.225. The three rounds therefore spread like a fan.
  for (const float tilt : {30.0f, 0.0f, -30.0f})
    cartridge(world, icon, {-0.45f * std::sin(glm::radians(tilt)), -0.1f, 0}, 0.75f, tilt);
}

void flame(engine::World& world, engine::GameObject& icon) {
  makeShape(world, icon, "Outer", Mesh::Sphere, {0, -0.15f, 0}, {0.7f, 0.8f, 0.5f}, kFlameOuter);
  makeShape(world, icon, "Tongue", Mesh::Sphere, {0.05f, 0.3f, 0}, {0.35f, 0.6f, 0.3f}, kFlameOuter);
  // Without the shift towards the viewer the bright core would lie wholly inside the outer flame.
  makeShape(world, icon, "Inner", Mesh::Sphere, {0, -0.2f, -0.12f}, {0.4f, 0.5f, 0.3f}, kFlameInner);
}

}  // namespace

engine::GameObject& buildStatIcons(engine::World& world, engine::GameObject& gate, Vec3 at, float unit) {
  engine::GameObject& holder = makeChild(world, gate, "Icons", at);
  // Undoes the scale of the gate: a gate scaled by 29 passes 1/29, and the icons come out one
  // world unit across.
  holder.setLocalScale(Vec3(unit));
  // The order is that of Gate_Type (Damage, Range, FireRate). A change here must be made there
  // too, or a gate shows the wrong picture.
  for (void (*draw)(engine::World&, engine::GameObject&) : {damage, range, fireRate}) {
    engine::GameObject& icon = makeChild(world, holder, "Icon", {0, 0, 0});
    draw(world, icon);
    icon.setActive(false);
  }
  return holder;
}

engine::GameObject& buildBonusIcon(engine::World& world, engine::GameObject& gate, Vec3 at, BonusGateType type) {
  // Indexed by the numeric value of the type without a range check, so the entries must follow the
  // order of BonusGateType and a new type needs an entry here.
  void (*const draws[])(engine::World&, engine::GameObject&) = {coin, gift, pierce, split, flame};
  engine::GameObject& icon = makeChild(world, gate, "Icon", at);
  draws[static_cast<int>(type)](world, icon);
  return icon;
}
