// The primitive shapes keep the sizes their header promises and face outwards,
// wound counter-clockwise seen from outside, so scaled track pieces line up with
// their colliders, light the right way and lose only their hidden faces to culling.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/primitive_meshes.h"

namespace {

using namespace engine;

// One shape with its expected bounds; the name also becomes the test's suffix, so it must be plain
// letters, digits or underscores.
struct ShapeCase {
  Mesh mesh;
  const char* name;
  Vec3 low, high;  // the box the shape fills exactly
};

class PrimitiveMeshTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PrimitiveMeshTest, FillsItsDocumentedBoxWithFlatOutwardTriangles) {
  const ShapeCase& c = GetParam();
  const std::vector<MeshVertex> vertices = primitiveMesh(c.mesh);
  ASSERT_FALSE(vertices.empty());
  ASSERT_EQ(vertices.size() % 3, 0u);
  // The bounds start inside out, so the first vertex replaces both.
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
    const Vec3 face = glm::normalize(glm::cross(b - a, c3 - a));
    // The absolute value accepts either winding, since the Quad passes here as well; closed shapes
    // have the sign checked further down.
    EXPECT_NEAR(std::abs(glm::dot(face, vertices[t].normal)), 1.0f, 1e-3f) << "triangle " << t / 3 << " is not flat";
    EXPECT_EQ(vertices[t].normal, vertices[t + 2].normal);
    if (c.mesh != Mesh::Quad) {  // a closed shape: the normal leads away from the middle
      const Vec3 centroid = (a + b + c3) / 3.0f;
      // The point that outward is measured from: the origin for a cube or sphere, otherwise the
      // nearest point on the axis between y = -0.5 and 0.5. A capsule triangle centred at y = 0.9
      // is measured from 0.5, one at y = 0.2 from 0.2, so along the side the comparison is purely
      // sideways.
      const Vec3 core(
          0.0f, std::clamp(centroid.y, -0.5f, 0.5f) * (c.mesh == Mesh::Sphere || c.mesh == Mesh::Cube ? 0.0f : 1.0f),
          0.0f);
      // The stored normal is first shown to point outwards and the winding is then compared with
      // it; together they prove the winding is outward too.
      EXPECT_GT(glm::dot(vertices[t].normal, centroid - core), 0.0f) << "triangle " << t / 3 << " faces inwards";
      EXPECT_GT(glm::dot(face, vertices[t].normal), 0.0f) << "triangle " << t / 3 << " is wound against its normal";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveMeshTest,
    ::testing::Values(ShapeCase{Mesh::Cube, "Cube", Vec3(-0.5f), Vec3(0.5f)},
                      ShapeCase{Mesh::Sphere, "Sphere", Vec3(-0.5f), Vec3(0.5f)},
                      ShapeCase{Mesh::Cylinder, "Cylinder", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
                      ShapeCase{Mesh::Capsule, "Capsule", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
                      ShapeCase{Mesh::Quad, "Quad", {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}}),
    [](const auto& test) { return std::string(test.param.name); });

// The normal points back along -z, towards a viewer who looks along +z.
TEST(PrimitiveMesh, TheQuadFacesTheCameraThatLooksAlongPlusZ) {
  for (const MeshVertex& v : primitiveMesh(Mesh::Quad)) EXPECT_EQ(v.normal, Vec3(0.0f, 0.0f, -1.0f));
}

TEST(PrimitiveMesh, RoundShapesStayOnTheirSurface) {
  for (const MeshVertex& v : primitiveMesh(Mesh::Sphere)) EXPECT_NEAR(glm::length(v.position), 0.5f, 1e-4f);
  for (const MeshVertex& v : primitiveMesh(Mesh::Capsule)) {
    // A capsule's surface lies 0.5 from its inner axis segment. At the tip, y = 1 clamps to 0.5
    // and leaves exactly that radius.
    const Vec3 core(0.0f, std::clamp(v.position.y, -0.5f, 0.5f), 0.0f);
    EXPECT_NEAR(glm::length(v.position - core), 0.5f, 1e-4f);
  }
}

}  // namespace
