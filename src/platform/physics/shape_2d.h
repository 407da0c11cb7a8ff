#pragma once
// World-space boxes of 2D colliders in the x/y plane and their geometry: overlap,
// containment and ray hits.

#include <optional>

#include "platform/core/math.h"

namespace engine {

struct Box2D {
  Vec2 center{0.0f};
  Vec2 axes[2]{Vec2(0.0f), Vec2(0.0f)};  // half-extent vectors, rotation and scale included
};

bool overlaps(const Box2D& a, const Box2D& b);  // the boxes share a point
bool contains(const Box2D& box, Vec2 point);    // the point lies inside or on the edge
// Distance along a unit direction at which the ray first meets the box, 0 when it
// starts inside; nothing when it misses within maxDistance. A zero direction only
// tests the origin.
std::optional<float> rayHit(const Box2D& box, Vec2 origin, Vec2 direction, float maxDistance);

}  // namespace engine
