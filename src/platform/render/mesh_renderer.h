#pragma once
// A shape drawn with a material: the low-poly primitives the track is built of.
// The material's texture offset scrolls a texture across the shape.

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

struct Material {
  Vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
  std::string texture;  // empty: plain colour
  Vec2 mainTextureOffset{0.0f, 0.0f};
  Vec2 mainTextureScale{1.0f, 1.0f};
};

enum class Mesh { Cube, Sphere, Cylinder, Capsule, Quad, Gem };
inline constexpr int kMeshKinds = 6;

class MeshRenderer : public Behaviour<MeshRenderer> {
 public:
  Mesh mesh = Mesh::Cube;
  Material material;
};

}  // namespace engine
