/*
 * Checks that the camera's conversions between screen and world agree with each other, with its
 * matrices and with hand-worked positions, in perspective and orthographic projection. Screen
 * points are in pixels from the bottom left corner, with z as the depth along the view. The
 * fixture poses a tilted camera, so a mistake in applying rotation or position shows up. The last
 * test covers which camera is picked as the main one.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "support/game_test.h"

namespace engine {
namespace {

void expectNear(Vec3 actual, Vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

struct CameraTest : GameTest {
  // Behind and above the rig, looking down the track, as the game's camera sits.
  Camera& camera(bool orthographic) {
    // Each call adds another camera to the same world, so a loop over both projections leaves the
    // first one standing beside the second.
    GameObject& o = world.create("camera");
    o.setPosition(Vec3(0, 6, -8));
    o.setEulerAngles(Vec3(30, 10, 0));
    Camera& c = o.addComponent<Camera>();
    c.orthographic = orthographic;
    c.pixelWidth = 540;
    c.pixelHeight = 960;
    return c;
  }
};

TEST_F(CameraTest, TheScreenCentreLiesAheadOnTheForwardAxis) {
  for (bool ortho : {false, true}) {
    Camera& c = camera(ortho);
    const Vec3 ahead = c.gameObject().position() + c.gameObject().forward() * 10.0f;
    expectNear(c.screenToWorldPoint(Vec3(270, 480, 10)), ahead, ortho ? "ortho" : "perspective");
  }
}

TEST_F(CameraTest, PerspectiveEdgesFollowTheFieldOfView) {
  GameObject& o = world.create("camera");
  Camera& c = o.addComponent<Camera>();
  c.fieldOfView = 90.0f;  // half height = depth
  c.pixelWidth = 500;
  c.pixelHeight = 1000;
  // At depth 4 the half height is 4, and the 500 by 1000 frame makes the half width 4 * 0.5 = 2.
  // In the orthographic case below, the half height is the size itself, 3, the half width is 1.5,
  // and depth 7 moves only z.
  expectNear(c.screenToWorldPoint(Vec3(500, 1000, 4)), Vec3(2, 4, 4), "top right");
  expectNear(c.screenToWorldPoint(Vec3(0, 0, 4)), Vec3(-2, -4, 4), "bottom left");
  c.orthographic = true;
  c.orthographicSize = 3.0f;
  expectNear(c.screenToWorldPoint(Vec3(500, 0, 7)), Vec3(1.5f, -3, 7), "ortho bottom right");
}

TEST_F(CameraTest, WorldToScreenUndoesScreenToWorldAndAgreesWithTheMatrices) {
  const Vec3 points[] = {{100, 200, 5}, {540, 960, 30}, {0, 0, 0.5f}, {333, 17, 120}};
  for (bool ortho : {false, true}) {
    Camera& c = camera(ortho);
    const Mat4 clip = c.projectionMatrix() * c.viewMatrix();
    for (Vec3 screen : points) {
      const Vec3 inWorld = c.screenToWorldPoint(screen);
      expectNear(c.worldToScreenPoint(inWorld), screen, "round trip");
      const Vec4 p = clip * Vec4(inWorld, 1.0f);
      // The perspective divide brings the visible area to -1..1, which the next lines map to
      // pixels: x = 0 becomes (0 + 1) * 0.5 * 540 = 270.
      const Vec2 ndc = Vec2(p) / p.w;
      EXPECT_NEAR((ndc.x + 1) * 0.5f * 540, screen.x, 0.05f) << "matrices";
      EXPECT_NEAR((ndc.y + 1) * 0.5f * 960, screen.y, 0.05f) << "matrices";
    }
  }
}

TEST_F(CameraTest, RaysLeaveTheNearPlaneThroughThePixel) {
  for (bool ortho : {false, true}) {
    Camera& c = camera(ortho);
    const Ray ray = c.screenPointToRay(Vec2(400, 100));
    expectNear(ray.origin, c.screenToWorldPoint(Vec3(400, 100, c.nearClipPlane)), "origin");
    // A second, deeper point under the same pixel gives the expected direction for both
    // projections, whether rays fan out or run parallel.
    const Vec3 far = c.screenToWorldPoint(Vec3(400, 100, 50));
    expectNear(ray.direction, glm::normalize(far - ray.origin), "direction");
  }
}

TEST_F(CameraTest, TheMainCameraIsTheLiveOneTaggedMainCamera) {
  EXPECT_EQ(Camera::main(world), nullptr);
  // One untagged camera and one tagged but disabled camera come before the right one, so a lookup
  // that skipped either check could return the wrong camera.
  camera(false);
  Camera& off = camera(false);
  off.gameObject().setTag(Camera::kMainTag);
  off.setEnabled(false);
  Camera& main = camera(false);
  main.gameObject().setTag(Camera::kMainTag);
  EXPECT_EQ(Camera::main(world), &main);
  main.gameObject().setActive(false);
  EXPECT_EQ(Camera::main(world), nullptr);
}

}  // namespace
}  // namespace engine
