#pragma once
// The kinds of object a layout file can place, by the name in its `kind` field.
//
// A kind checks the design values of its JSON object at start-up (throwing
// engine::ContentError through the node's accessors or fail()) and builds the
// object, with its children, colliders and tags, under the layout's template
// root when scene 2 is built. The build may trust what the check accepted.
//
// Adding a kind: write `LevelKind myKind();` in the kind's own prefab file and
// add one line `{"MyKind", myKind()}` to the table in level_kinds.cpp.

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/content_node.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "scenes/prefabs/level_layout.h"

struct LevelKind {
  void (*check)(const engine::ContentNode& object) = nullptr;  // throws on a bad field
  void (*build)(engine::World& world, engine::GameObject& layout, const PlacedObject& placed) = nullptr;
};

const LevelKind* findLevelKind(std::string_view name);  // null for an unknown kind
std::string levelKindNames();                           // "FinishPoint, Gate, ..." for error lines
std::vector<std::string> levelKinds();                  // every kind's name, sorted
