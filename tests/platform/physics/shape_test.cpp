/*
 * Checks the overlap test between spheres, capsules and boxes, and the axis-aligned bounds of a
 * turned box and a capsule. Many cases sit close to the point of contact, so a wrong axis or
 * nearest point flips the result.
 */
#include "platform/physics/shape.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

Shape sphere(Vec3 c, float r) { return sphereShape(c, r); }
Shape capsule(Vec3 a, Vec3 b, float r) { return capsuleShape(a, b, r); }
// Takes half extents, and a turn in degrees that becomes the quaternion the shape is built with.
Shape box(Vec3 c, Vec3 half, Vec3 eulerDegrees = Vec3(0)) { return boxShape(c, quatFromEuler(eulerDegrees), half); }

TEST(ShapeTest, OverlapsOfEveryPairOfKinds) {
  struct Case {
    const char* name;
    Shape a, b;
    bool expected;
  };
  // Touching spheres are 1.9 apart against radii adding up to 2. Off a corner the true distance
  // counts, not each axis: (0.8, 0.8) away is 1.13, more than the radius 1. A box turned by 45
  // degrees reaches √2 = 1.41 along x, so it meets the sphere that starts at 1.35, and the one
  // centred at 2.3 reaches back to 0.89.
  const Case cases[] = {
      {"spheres touching", sphere({0, 0, 0}, 1), sphere({1.9f, 0, 0}, 1), true},
      {"spheres apart", sphere({0, 0, 0}, 1), sphere({2.1f, 0, 0}, 1), false},
      {"sphere by a box face", sphere({0, 0, 1.45f}, 1), box({0, 0, 0}, {1, 1, 0.5f}), true},
      {"sphere off a box corner", sphere({1.8f, 1.8f, 0}, 1), box({0, 0, 0}, {1, 1, 1}), false},
      {"sphere past a turned box's corner", sphere({1.55f, 0, 0}, 0.2f), box({0, 0, 0}, {1, 1, 1}, {0, 45, 0}), true},
      {"sphere off a turned box's face", sphere({1.0f, 0, 1.0f}, 0.2f), box({0, 0, 0}, {1, 1, 1}, {0, 45, 0}), false},
      {"sphere on a capsule's side", sphere({0.5f, 1, 0}, 0.3f), capsule({0, 0, 0}, {0, 2, 0}, 0.3f), true},
      {"sphere beyond a capsule's cap", sphere({0, 2.7f, 0}, 0.3f), capsule({0, 0, 0}, {0, 2, 0}, 0.3f), false},
      {"crossed capsules", capsule({-1, 0, 0}, {1, 0, 0}, 0.1f), capsule({0, -1, 0.15f}, {0, 1, 0.15f}, 0.1f), true},
      {"parallel capsules apart", capsule({-1, 0, 0}, {1, 0, 0}, 0.1f), capsule({-1, 0.3f, 0}, {1, 0.3f, 0}, 0.1f),
       false},
      {"capsule along a box's edge", capsule({-3, 1.2f, 0}, {3, 1.2f, 0}, 0.25f), box({0, 0, 0}, {1, 1, 1}), true},
      {"capsule above a box", capsule({-3, 1.3f, 0}, {3, 1.3f, 0}, 0.25f), box({0, 0, 0}, {1, 1, 1}), false},
      {"capsule end in a box", capsule({0, 0.9f, 0}, {0, 5, 0}, 0.05f), box({0, 0, 0}, {1, 1, 1}), true},
      {"boxes face to face", box({0, 0, 0}, {1, 1, 1}), box({1.99f, 0, 0}, {1, 1, 1}), true},
      {"boxes apart", box({0, 0, 0}, {1, 1, 1}), box({2.01f, 0, 0}, {1, 1, 1}), false},
      {"turned box reaching in with a corner", box({0, 0, 0}, {1, 1, 1}), box({2.3f, 0, 0}, {1, 1, 1}, {0, 45, 0}),
       true},
      // Edges 2·√2 apart at best: only the cross product of the two edges can separate them.
      {"crossed edges apart", box({0, 0, 0}, {1, 1, 1}, {0, 0, 45}), box({2.93f, 0, 0}, {1, 1, 1}, {0, 45, 0}), false},
      {"crossed edges meeting", box({0, 0, 0}, {1, 1, 1}, {0, 0, 45}), box({2.73f, 0, 0}, {1, 1, 1}, {0, 45, 0}), true},
      {"flat box crossed by a sphere", box({0, 0, 0}, {2, 2, 0}), sphere({0, 0, 0.05f}, 0.1f), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(overlaps(c.a, c.b), c.expected) << c.name;
    // Overlap has no direction, so a pair of different kinds must agree whichever comes first.
    EXPECT_EQ(overlaps(c.b, c.a), c.expected) << c.name << ", sides swapped";
  }
}

TEST(ShapeTest, BoundsHoldTheTurnedShape) {
  const Aabb b = bounds(box({1, 0, 0}, {1, 1, 1}, {0, 45, 0}));
  // Turned about y, the box reaches √2 along x from its centre at 1, which is 2.41; its height is
  // unaffected.
  EXPECT_NEAR(b.max.x, 1 + std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(b.min.y, -1.0f, 1e-4f);
  const Aabb c = bounds(capsule({0, 0, 0}, {0, 2, 0}, 0.5f));
  // The radius extends beyond both ends of the segment: 0 - 0.5 and 2 + 0.5.
  EXPECT_NEAR(c.min.y, -0.5f, 1e-5f);
  EXPECT_NEAR(c.max.y, 2.5f, 1e-5f);
  EXPECT_NEAR(c.max.x, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace engine
