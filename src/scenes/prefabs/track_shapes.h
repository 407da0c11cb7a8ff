#pragma once
// The building blocks of the prefabs: coloured primitive shapes,
// trigger volumes, world labels and named choices read from a level file.

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/content/content_node.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/world_text.h"

// An empty child of `parent` at a local position.
engine::GameObject& makeChild(engine::World& world, engine::GameObject& parent, std::string name,
                              engine::Vec3 position);
// A child shape of `parent` at a local position and scale, in one colour.
engine::GameObject& makeShape(engine::World& world, engine::GameObject& parent, std::string name, engine::Mesh mesh,
                              engine::Vec3 position, engine::Vec3 scale, engine::Vec4 color);
// A soft dark oval on the ground under `parent`'s origin, `size` across in its local units.
engine::GameObject& makeBlobShadow(engine::World& world, engine::GameObject& parent, engine::Vec2 size);
// A trigger box on `object`, standing on its origin.
engine::BoxCollider& makeTriggerVolume(engine::GameObject& object, engine::Vec3 size);
// A label above `parent`, facing the camera.
engine::WorldText& makeWorldLabel(engine::World& world, engine::GameObject& parent, engine::Vec3 position, float size,
                                  std::string text = "");
// An empty child placed where the kind put it on the layout.
engine::GameObject& placeOnLayout(engine::World& world, engine::GameObject& layout, std::string name,
                                  engine::Vec3 position);

// One of the named values of a field ("Damage", "Range", ...), as its index;
// anything else fails with the list of names.
int readChoice(const engine::ContentNode& object, std::string_view field, std::initializer_list<const char*> names);
// A number field that must be at least `lowest`.
float readNumberAtLeast(const engine::ContentNode& object, std::string_view field, float lowest);
// A whole-number field that must be at least `lowest`.
int readIntegerAtLeast(const engine::ContentNode& object, std::string_view field, int lowest);
