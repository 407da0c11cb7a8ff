#include "platform/render/primitive_meshes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr float kPi = 3.14159265f;

// Adds a triangle whose normal points away from the shape's core, a segment of
// the y axis from -coreHalfHeight to +coreHalfHeight (0 for a sphere or a cube),
// wound counter-clockwise seen from outside, so back faces can be culled.
void triangle(std::vector<MeshVertex>& out, Vec3 a, Vec3 b, Vec3 c, float coreHalfHeight) {
  Vec3 normal = glm::cross(b - a, c - a);
  if (glm::length(normal) < 1e-7f) return;  // the point of a pole
  normal = glm::normalize(normal);
  const Vec3 centroid = (a + b + c) / 3.0f;
  const Vec3 core(0.0f, std::clamp(centroid.y, -coreHalfHeight, coreHalfHeight), 0.0f);
  if (glm::dot(normal, centroid - core) < 0.0f) {
    normal = -normal;
    std::swap(b, c);
  }
  out.push_back({a, normal});
  out.push_back({b, normal});
  out.push_back({c, normal});
}

void quad(std::vector<MeshVertex>& out, Vec3 a, Vec3 b, Vec3 c, Vec3 d, float coreHalfHeight) {
  triangle(out, a, b, c, coreHalfHeight);
  triangle(out, a, c, d, coreHalfHeight);
}

struct ProfilePoint {
  float radius;
  float y;
};

// turns a profile (bottom to top) around the y axis.
std::vector<MeshVertex> revolve(const std::vector<ProfilePoint>& profile, int segments, float coreHalfHeight) {
  std::vector<MeshVertex> out;
  auto at = [&](std::size_t ring, int segment) {
    const float angle = 2.0f * kPi * static_cast<float>(segment % segments) / static_cast<float>(segments);
    return Vec3(profile[ring].radius * std::cos(angle), profile[ring].y, profile[ring].radius * std::sin(angle));
  };
  for (std::size_t ring = 0; ring + 1 < profile.size(); ++ring)
    for (int s = 0; s < segments; ++s)
      quad(out, at(ring, s), at(ring, s + 1), at(ring + 1, s + 1), at(ring + 1, s), coreHalfHeight);
  return out;
}

// Half a circle of radius 0.5 from the bottom pole to the top pole; a capsule
// pulls its lower half down by `lower` and its upper half up by `upper`.
std::vector<ProfilePoint> roundProfile(int rings, float lower, float upper) {
  std::vector<ProfilePoint> profile;
  for (int r = 0; r <= rings; ++r) {
    const float angle = -kPi / 2 + kPi * static_cast<float>(r) / static_cast<float>(rings);
    const float radius = 0.5f * std::cos(angle);
    const float y = 0.5f * std::sin(angle);
    if (2 * r < rings) {
      profile.push_back({radius, y - lower});
    } else if (2 * r == rings) {
      profile.push_back({radius, -lower});
      if (lower + upper > 0.0f) profile.push_back({radius, upper});
    } else {
      profile.push_back({radius, y + upper});
    }
  }
  return profile;
}

std::vector<MeshVertex> cube() {
  std::vector<MeshVertex> out;
  const float h = 0.5f;
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-h, h}) {
      Vec3 corner[4];
      for (int k = 0; k < 4; ++k) {
        const float u = (k == 1 || k == 2) ? h : -h;
        const float v = k >= 2 ? h : -h;
        Vec3 p;
        p[axis] = side;
        p[(axis + 1) % 3] = u;
        p[(axis + 2) % 3] = v;
        corner[k] = p;
      }
      quad(out, corner[0], corner[1], corner[2], corner[3], 0.0f);
    }
  return out;
}

std::vector<MeshVertex> flatQuad() {
  std::vector<MeshVertex> out;
  const Vec3 normal(0.0f, 0.0f, -1.0f);
  const Vec3 a(-0.5f, -0.5f, 0.0f), b(0.5f, -0.5f, 0.0f), c(0.5f, 0.5f, 0.0f), d(-0.5f, 0.5f, 0.0f);
  for (Vec3 p : {a, b, c, a, c, d}) out.push_back({p, normal});
  return out;
}

// The part of a convex polygon where (p[axis] - at) * side >= 0; a corner a hair
// from the plane counts as on it, so no cut leaves a sliver.
std::vector<Vec3> clipped(const std::vector<Vec3>& polygon, int axis, float at, float side) {
  auto beyond = [&](Vec3 p) {
    const float d = (p[axis] - at) * side;
    return std::abs(d) < 1e-6f ? 0.0f : d;
  };
  std::vector<Vec3> out;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec3 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    const float da = beyond(a), db = beyond(b);
    if (da >= 0.0f) out.push_back(a);
    if ((da < 0.0f) != (db < 0.0f) && da != 0.0f) out.push_back(a + (b - a) * (da / (da - db)));
  }
  return out;
}

}  // namespace

std::vector<MeshVertex> slicedMesh(const std::vector<MeshVertex>& mesh, int axis, int slices) {
  float low = 1e30f, high = -1e30f;
  for (const MeshVertex& v : mesh) {
    low = std::min(low, v.position[axis]);
    high = std::max(high, v.position[axis]);
  }
  if (slices < 2 || high - low < 1e-6f) return mesh;  // flat across the axis: nothing to cut
  const float depth = (high - low) / static_cast<float>(slices);
  std::vector<MeshVertex> out;
  // A triangle is cut only by the slabs it reaches, and one more on either side
  // for a corner that lies on a slab's edge.
  auto slab = [&](float at) { return static_cast<int>(std::floor((at - low) / depth)); };
  for (std::size_t t = 0; t + 2 < mesh.size(); t += 3) {
    const std::vector<Vec3> triangle{mesh[t].position, mesh[t + 1].position, mesh[t + 2].position};
    const auto [lowest, highest] = std::minmax({triangle[0][axis], triangle[1][axis], triangle[2][axis]});
    const int first = std::max(slab(lowest) - 1, 0), last = std::min(slab(highest) + 1, slices - 1);
    for (int s = first; s <= last; ++s) {
      const float from = low + depth * static_cast<float>(s);
      const float to = s + 1 == slices ? high : from + depth;
      const std::vector<Vec3> piece = clipped(clipped(triangle, axis, from, 1.0f), axis, to, -1.0f);
      for (std::size_t k = 1; k + 1 < piece.size(); ++k) {
        if (glm::length(glm::cross(piece[k] - piece[0], piece[k + 1] - piece[0])) < 1e-7f) continue;  // a sliver
        for (const Vec3 p : {piece[0], piece[k], piece[k + 1]}) out.push_back({p, mesh[t].normal});
      }
    }
  }
  return out;
}

std::vector<MeshVertex> groundGrid(float halfSize, float fine, float cell) {
  const int cells = static_cast<int>(std::ceil(fine / cell));
  std::vector<float> lines{-halfSize};
  for (int k = -cells; k <= cells; ++k) lines.push_back(static_cast<float>(k) * cell);
  lines.push_back(halfSize);
  const Vec3 up(0.0f, 1.0f, 0.0f);
  std::vector<MeshVertex> out;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    for (std::size_t j = 0; j + 1 < lines.size(); ++j) {
      const Vec3 a(lines[i], 0.0f, lines[j]), b(lines[i], 0.0f, lines[j + 1]), c(lines[i + 1], 0.0f, lines[j + 1]),
          d(lines[i + 1], 0.0f, lines[j]);
      for (const Vec3 p : {a, b, c, a, c, d}) out.push_back({p, up});  // counter-clockwise seen from above
    }
  return out;
}

std::vector<MeshVertex> primitiveMesh(Mesh mesh) {
  switch (mesh) {
    case Mesh::Cube:
      return cube();
    case Mesh::Sphere:
      return revolve(roundProfile(8, 0.0f, 0.0f), 12, 0.0f);
    case Mesh::Cylinder:
      return revolve({{0.0f, -1.0f}, {0.5f, -1.0f}, {0.5f, 1.0f}, {0.0f, 1.0f}}, 16, 0.5f);
    case Mesh::Capsule:
      return revolve(roundProfile(8, 0.5f, 0.5f), 12, 0.5f);
    case Mesh::Quad:
      return flatQuad();
    case Mesh::Gem:
      return revolve({{0.0f, -0.5f}, {0.5f, 0.15f}, {0.32f, 0.5f}, {0.0f, 0.5f}}, 8, 0.0f);
  }
  return cube();
}

}  // namespace engine
