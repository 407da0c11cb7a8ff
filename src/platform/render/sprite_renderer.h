#pragma once
// A flat picture in the 3D world (a gate's colour area, a trigger's marker),
// drawn at its object's pose and tinted by a colour.

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class SpriteRenderer : public Behaviour<SpriteRenderer> {
 public:
  std::string sprite;  // name of the sprite; empty draws a plain quad
  Vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
  Vec2 size{1.0f, 1.0f};  // in the object's local units
};

}  // namespace engine
