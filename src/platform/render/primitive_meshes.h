#pragma once
// The low-poly shapes a MeshRenderer draws, as flat-shaded triangle lists:
// every triangle carries its face's normal, so each face reads as one tone.
//
// Sizes in the object's local units (scale stretches them):
//   Cube      1 × 1 × 1, centred
//   Sphere    diameter 1, centred
//   Cylinder  diameter 1, height 2 along y, centred
//   Capsule   diameter 1, height 2 along y (caps included), centred
//   Quad      1 × 1 in the xy plane, facing -z
//   Gem       a cut stone: a flat top 1 across, its point 0.5 below the centre, its crown 0.5 above

#include <vector>

#include "platform/core/math.h"
#include "platform/render/mesh_renderer.h"

namespace engine {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;  // unit length, the same for the three corners of a triangle
};

std::vector<MeshVertex> primitiveMesh(Mesh mesh);  // three vertices per triangle

// The mesh cut across `axis` (0 x, 1 y, 2 z) into `slices` slabs of equal depth,
// each piece keeping its triangle's normal and winding. The haze is worked out
// at the corners of triangles: a long box cut so still fades along its length.
std::vector<MeshVertex> slicedMesh(const std::vector<MeshVertex>& mesh, int axis, int slices);

// A flat grid at y = 0 facing up, from -halfSize to +halfSize in x and z: cells of
// `cell` out to `fine` (where the haze is whole), one wide cell each side beyond.
std::vector<MeshVertex> groundGrid(float halfSize, float fine, float cell);

}  // namespace engine
