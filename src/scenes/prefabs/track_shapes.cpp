/*
 * Shared helpers for the layout kinds and scenery: some create positioned child objects with a
 * look, trigger or label, others read layout fields and reject bad values. The shape helpers build
 * on makeChild, so their positions are local to the parent and follow its scale.
 */
#include "scenes/prefabs/track_shapes.h"

#include <algorithm>
#include <cmath>

engine::GameObject& makeChild(engine::World& world, engine::GameObject& parent, std::string name,
                              engine::Vec3 position) {
  engine::GameObject& child = world.create(std::move(name), &parent);
  child.setLocalPosition(position);
  return child;
}

engine::GameObject& makeShape(engine::World& world, engine::GameObject& parent, std::string name, engine::Mesh mesh,
                              engine::Vec3 position, engine::Vec3 scale, engine::Vec4 color) {
  engine::GameObject& shape = makeChild(world, parent, std::move(name), position);
  // The scale also applies to whatever is later parented to this shape, so such children are
  // placed in fractions of its size.
  shape.setLocalScale(scale);
  engine::MeshRenderer& renderer = shape.addComponent<engine::MeshRenderer>();
  renderer.mesh = mesh;
  renderer.material.color = color;
  return shape;
}

engine::GameObject& makeBlobShadow(engine::World& world, engine::GameObject& parent, engine::Vec2 size) {
  constexpr engine::Vec4 kShadow{0.05f, 0.15f, 0.05f, 0.22f};
  // Divides out the parent's scale: at 0.45 the local lift is 0.044, which is 0.02 again on the
  // road. The parent must therefore be scaled first. The lower bound avoids dividing by zero; the
  // shadow's width is not corrected and shrinks with the parent.
  const float lift = 0.02f / std::max(parent.localScale().y, 1e-3f);  // just above the road
  return makeShape(world, parent, "Shadow", engine::Mesh::Cylinder, {0.0f, lift, 0.0f}, {size.x, 0.001f, size.y},
                   kShadow);
}

engine::BoxCollider& makeTriggerVolume(engine::GameObject& object, engine::Vec3 size) {
  engine::BoxCollider& volume = object.addComponent<engine::BoxCollider>();
  volume.isTrigger = true;
  volume.size = size;
  // Raised by half its height so the volume stands on the object's origin: a height of 3 covers y
  // 0 to 3.
  volume.center = {0.0f, size.y / 2, 0.0f};
  return volume;
}

engine::WorldText& makeWorldLabel(engine::World& world, engine::GameObject& parent, engine::Vec3 position, float size,
                                  std::string text) {
  engine::WorldText& label = makeChild(world, parent, "Label", position).addComponent<engine::WorldText>();
  label.size = size;
  label.text = std::move(text);
  return label;
}

engine::GameObject& placeOnLayout(engine::World& world, engine::GameObject& layout, std::string name,
                                  engine::Vec3 position) {
  return makeChild(world, layout, std::move(name), position);
}

// Returns the position of the matching name in the list, compared exactly, including case. Callers
// may cast it to an enum, so reordering names changes its meaning.
int readChoice(const engine::ContentNode& object, std::string_view field, std::initializer_list<const char*> names) {
  const engine::ContentNode node = object.field(field);
  const std::string value = node.text();
  int index = 0;
  std::string known;
  for (const char* name : names) {
    if (value == name) return index;
    // The comma is left out while index is still 0. A value that matches nothing gets the full
    // list, such as "Forward, Backward".
    known += (index++ ? ", " : "") + std::string(name);
  }
  // No return follows, so this relies on fail not coming back.
  node.fail("expected one of " + known);
}

int readIntegerAtLeast(const engine::ContentNode& object, std::string_view field, int lowest) {
  const engine::ContentNode node = object.field(field);
  const int value = node.integer();
  if (value < lowest) node.fail("expected a whole number of at least " + std::to_string(lowest));
  return value;
}

float readNumberAtLeast(const engine::ContentNode& object, std::string_view field, float lowest) {
  const engine::ContentNode node = object.field(field);
  const float value = node.number();
  // NaN compares false with any bound and would slip past the second test alone, hence the finite
  // check.
  if (!std::isfinite(value) || value < lowest)
    node.fail("expected a number of at least " + std::to_string(static_cast<int>(lowest)));
  return value;
}
