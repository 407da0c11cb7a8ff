// How big a world unit looks on screen, which keeps far labels readable.

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/render/view.h"
#include "support/game_test.h"

namespace {

using namespace engine;

class ViewTest : public GameTest {};

TEST_F(ViewTest, AUnitShrinksWithDepthInPerspectiveAndKeepsItsSizeWhenOrthographic) {
  Camera* camera = nullptr;
  loadScene(1, [&](World&) { camera = &world.create("Camera").addComponent<Camera>(); });
  camera->fieldOfView = 90.0f;  // half the screen's height is one unit at depth 1
  View perspective = viewFrom(*camera, 540, 960);
  EXPECT_NEAR(pixelsPerUnit(perspective, 1.0f, 960), 480.0f, 0.01f);
  EXPECT_NEAR(pixelsPerUnit(perspective, 4.0f, 960), 120.0f, 0.01f);

  camera->orthographic = true;
  camera->orthographicSize = 5.0f;
  const View flat = viewFrom(*camera, 540, 960);
  EXPECT_NEAR(pixelsPerUnit(flat, 1.0f, 960), 96.0f, 0.01f);
  EXPECT_NEAR(pixelsPerUnit(flat, 50.0f, 960), 96.0f, 0.01f);
}

}  // namespace
