#pragma once
// The world beside the road: rocks, bushes, round trees and fence runs
// scattered on the grass on both sides, the same for the same seed. Only
// looks: nothing here has a collider or a behaviour.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "scenes/prefabs/track_setting.h"

// Ground a prop must keep off: a box on the ground, centre and half its size in x and z.
struct Clearing {
  engine::Vec3 centre;
  engine::Vec2 halfSize;
};

// Props under `parent` from z = fromZ to z = toZ, off a road `roadWidth` wide and the clearings,
// in the colours and mix of `look`.
void buildScenery(engine::World& world, engine::GameObject& parent, float fromZ, float toZ, float roadWidth,
                  const std::vector<Clearing>& clearings, std::uint32_t seed, const SceneryLook& look);
std::uint32_t scenerySeed(std::string_view name);  // a stable seed from a layout's name
