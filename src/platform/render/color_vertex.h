#pragma once
// The vertex of everything the renderer builds each frame: text, trails, particles.

#include "platform/core/math.h"

namespace engine {

struct ColorVertex {
  Vec3 position;
  Vec2 uv;  // into the font atlas; unused by trails and particles
  Vec4 color;
};

}  // namespace engine
