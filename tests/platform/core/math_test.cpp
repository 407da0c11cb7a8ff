// Euler angles turn about Z, then X, then Y, whichever of them are zero: a turn
// about one or two axes must be the same rotation as the full product.

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/math.h"

namespace {

using namespace engine;

Quat fullProduct(Vec3 degrees) {
  const Vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward);
}

TEST(EulerAnglesTest, EveryMixOfZeroAndTurnedAxesComposesZThenXThenY) {
  const std::vector<Vec3> cases{{0, 0, 0},   {38, 0, 0},   {0, 270, 0},    {0, 0, -15},  {-80, 45, 0},
                                {30, 0, 60}, {0, 120, 10}, {20, -35, 170}, {90, 90, 90}, {-0.0f, 0, 0}};
  for (const Vec3 degrees : cases) {
    SCOPED_TRACE(testing::Message() << degrees.x << " " << degrees.y << " " << degrees.z);
    const Quat got = quatFromEuler(degrees), want = fullProduct(degrees);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 1e-6f);
  }
}

}  // namespace
