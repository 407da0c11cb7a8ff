// The primitive shapes keep the sizes their header promises and face outwards,
// wound counter-clockwise seen from outside, so scaled track pieces line up with
// their colliders, light the right way and lose only their hidden faces to culling.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/render/primitive_meshes.h"

namespace {

using namespace engine;

// One row of the parameterised test: which mesh to build, the name its test runs under, and the
// box its vertices must reach on every side.
struct ShapeCase {
  Mesh mesh;
  const char* name;
  Vec3 low, high;  // the box the shape fills exactly
};

// GoogleTest finds this by argument-dependent lookup and prints the shape's name when a case
// fails, where it would otherwise dump the struct's raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }

class PrimitiveMeshTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PrimitiveMeshTest, FillsItsDocumentedBoxWithFlatOutwardTriangles) {
  const ShapeCase& c = GetParam();
  const std::vector<MeshVertex> vertices = primitiveMesh(c.mesh);
  ASSERT_FALSE(vertices.empty());
  ASSERT_EQ(vertices.size() % 3, 0u);
  // The bounds start inside out, so the first vertex replaces both and no starting value can
  // survive into the comparison.
  Vec3 low(1e9f), high(-1e9f);
  for (const MeshVertex& v : vertices) {
    low = glm::min(low, v.position);
    high = glm::max(high, v.position);
    EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
  }
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(low[axis], c.low[axis], 1e-4f) << "axis " << axis;
    EXPECT_NEAR(high[axis], c.high[axis], 1e-4f) << "axis " << axis;
  }
  for (std::size_t t = 0; t < vertices.size(); t += 3) {
    const Vec3 a = vertices[t].position, b = vertices[t + 1].position, c3 = vertices[t + 2].position;
    // The cross product points at the viewer who sees a, b, c counter-clockwise. A triangle
    // without area normalises to NaN, and EXPECT_NEAR fails on NaN, so slivers are caught here
    // too.
    const Vec3 face = glm::normalize(glm::cross(b - a, c3 - a));
    // The absolute value asks only that the normal stands square to the triangle. Which side it
    // points to is settled below, for the closed shapes.
    EXPECT_NEAR(std::abs(glm::dot(face, vertices[t].normal)), 1.0f, 1e-3f) << "triangle " << t / 3 << " is not flat";
    EXPECT_EQ(vertices[t].normal, vertices[t + 2].normal);
    if (c.mesh != Mesh::Quad) {  // a closed shape: the normal leads away from the middle
      const Vec3 centroid = (a + b + c3) / 3.0f;
      // The reference point inside the shape is the origin for Sphere and Cube, and for the taller
      // shapes the nearest point of the Y axis between -0.5 and 0.5. A Capsule triangle centred at
      // y 0.8 is measured from y 0.5, one on the side at y 0.2 from y 0.2, so there the offset is
      // purely sideways.
      const Vec3 core(
          0.0f, std::clamp(centroid.y, -0.5f, 0.5f) * (c.mesh == Mesh::Sphere || c.mesh == Mesh::Cube ? 0.0f : 1.0f),
          0.0f);
      EXPECT_GT(glm::dot(vertices[t].normal, centroid - core), 0.0f) << "triangle " << t / 3 << " faces inwards";
      EXPECT_GT(glm::dot(face, vertices[t].normal), 0.0f) << "triangle " << t / 3 << " is wound against its normal";
    }
  }
}

// The last argument turns each row's name into a test name suffix, so names must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveMeshTest,
    ::testing::Values(ShapeCase{Mesh::Cube, "Cube", Vec3(-0.5f), Vec3(0.5f)},
                      ShapeCase{Mesh::Sphere, "Sphere", Vec3(-0.5f), Vec3(0.5f)},
                      ShapeCase{Mesh::Cylinder, "Cylinder", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
                      ShapeCase{Mesh::Capsule, "Capsule", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
                      ShapeCase{Mesh::Quad, "Quad", {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}}),
    [](const auto& test) { return std::string(test.param.name); });

// A camera looking along plus Z sees only faces whose normals point back at it, towards minus Z.
TEST(PrimitiveMesh, TheQuadFacesTheCameraThatLooksAlongPlusZ) {
  for (const MeshVertex& v : primitiveMesh(Mesh::Quad)) EXPECT_EQ(v.normal, Vec3(0.0f, 0.0f, -1.0f));
}

TEST(PrimitiveMesh, RoundShapesStayOnTheirSurface) {
  for (const MeshVertex& v : primitiveMesh(Mesh::Sphere)) EXPECT_NEAR(glm::length(v.position), 0.5f, 1e-4f);
  // A capsule's surface lies 0.5 from the segment between y -0.5 and 0.5, so clamping y finds the
  // nearest point of that segment.
  for (const MeshVertex& v : primitiveMesh(Mesh::Capsule)) {
    const Vec3 core(0.0f, std::clamp(v.position.y, -0.5f, 0.5f), 0.0f);
    EXPECT_NEAR(glm::length(v.position - core), 0.5f, 1e-4f);
  }
}

// Sums half the cross product of two edges over the triangles. Writing the bound as t + 2 < size
// keeps an empty list from wrapping the unsigned arithmetic.
float area(const std::vector<MeshVertex>& vertices) {
  float sum = 0.0f;
  for (std::size_t t = 0; t + 2 < vertices.size(); t += 3)
    sum += 0.5f * glm::length(glm::cross(vertices[t + 1].position - vertices[t].position,
                                         vertices[t + 2].position - vertices[t].position));
  return sum;
}

// Cut into slabs, every shape keeps its whole surface, its normals and its winding,
// and no piece reaches across a cut: the haze worked out at the pieces' corners
// then changes along a long box as it does across its length.
TEST(SlicedMesh, KeepsTheSurfaceInPiecesThatEachFitOneSlab) {
  constexpr int kSlices = 8;
  for (const Mesh mesh : {Mesh::Cube, Mesh::Sphere, Mesh::Cylinder, Mesh::Capsule, Mesh::Gem})
    for (int axis = 0; axis < 3; ++axis) {
      const std::vector<MeshVertex> whole = primitiveMesh(mesh), cut = slicedMesh(whole, axis, kSlices);
      SCOPED_TRACE(testing::Message() << "mesh " << static_cast<int>(mesh) << " axis " << axis);
      ASSERT_EQ(cut.size() % 3, 0u);
      EXPECT_GT(cut.size(), whole.size());
      // Equal area shows that cutting neither drops a piece nor covers a part twice.
      EXPECT_NEAR(area(cut), area(whole), 1e-4f);
      float low = 1e9f, high = -1e9f;
      // The slabs are measured on the uncut shape: the Cube gives a depth of 0.125 on each axis,
      // the Cylinder 0.25 along Y.
      for (const MeshVertex& v : whole) low = std::min(low, v.position[axis]), high = std::max(high, v.position[axis]);
      const float depth = (high - low) / kSlices;
      for (std::size_t t = 0; t < cut.size(); t += 3) {
        const Vec3 a = cut[t].position, b = cut[t + 1].position, c = cut[t + 2].position;
        // Only the sign matters, so the cross product stays unnormalised; a piece without area
        // gives 0 and fails.
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), cut[t].normal), 0.0f) << "piece " << t / 3;
        EXPECT_EQ(cut[t].normal, cut[t + 2].normal);
        // Corners may lie exactly on a cut, so the middle decides the slab. On the Cube, a middle
        // at -0.3 gives 0.2 / 0.125 = 1.6, slab 1, from -0.375 to -0.25. An end face at 0.5 gives
        // slab 8, whose lower bound is 0.5, and still passes.
        const float middle = (a[axis] + b[axis] + c[axis]) / 3.0f;
        const float slab = std::floor((middle - low) / depth);
        for (const Vec3& p : {a, b, c}) {
          EXPECT_GE(p[axis], low + slab * depth - 1e-5f) << "piece " << t / 3;
          EXPECT_LE(p[axis], low + (slab + 1.0f) * depth + 1e-5f) << "piece " << t / 3;
        }
      }
    }
}

TEST(SlicedMesh, LeavesAShapeFlatAcrossTheAxisWhole) {
  const std::vector<MeshVertex> quad = primitiveMesh(Mesh::Quad);
  // The Quad has no depth along Z, so there is nothing to cut there and the slab depth would be
  // zero.
  EXPECT_EQ(slicedMesh(quad, 2, 8).size(), quad.size());
}

TEST(GroundGrid, CoversItsSquareFacingUpInFineCellsOutToTheHaze) {
  const std::vector<MeshVertex> grid = groundGrid(400.0f, 130.0f, 8.0f);
  // The square runs 400 each way from the middle, so its side is 800. Near 640000 a float resolves
  // 0.0625, which the tolerance of 1 leaves room for.
  EXPECT_NEAR(area(grid), 800.0f * 800.0f, 1.0f);
  for (std::size_t t = 0; t < grid.size(); t += 3) {
    const Vec3 a = grid[t].position, b = grid[t + 1].position, c = grid[t + 2].position;
    EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f) << "cell " << t / 6 << " faces down";
    EXPECT_EQ(grid[t].normal, Vec3(0.0f, 1.0f, 0.0f));
    const Vec3 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
    // 136 is 130 rounded up to a whole number of 8-unit cells (17 x 8). Triangles reaching beyond
    // it may be larger and are not measured.
    if (high.x <= 136.0f && low.x >= -136.0f && high.z <= 136.0f && low.z >= -136.0f) {
      EXPECT_LE(high.x - low.x, 8.0f) << "cell " << t / 6;
      EXPECT_LE(high.z - low.z, 8.0f) << "cell " << t / 6;
    }
  }
  EXPECT_TRUE(std::any_of(grid.begin(), grid.end(), [](const MeshVertex& v) { return v.position == Vec3(0.0f); }))
      << "the eye stands over a corner of the grid";
}

}  // namespace
