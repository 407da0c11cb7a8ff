/*
 * Plays the splash scene by advancing time and checks its bar, its logo and the change to scene 1.
 * The fixture registers a stub as scene 1 and loads the splash as scene 0; the tests then find
 * objects by name or gather a draw list to see what is drawn.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_draw_list.h"
#include "scenes/game_content.h"
#include "scenes/splash_scene.h"
#include "support/game_test.h"

namespace {

struct SplashSceneTest : GameTest {
  engine::Tweens tweens;
  GameContent content;

  SplashSceneTest() {
    world.addSystem(tweens);
    world.provide(tweens);
    world.registerScene(1, [](engine::World& w) { w.create("menu"); });
    loadScene(0, [this](engine::World& w) { buildSplashScene(w, content); });
  }
  ~SplashSceneTest() override { world.destroyAll(); }

  engine::Image& bar() { return *world.find("BarFill")->getComponent<engine::Image>(); }
};

TEST_F(SplashSceneTest, LoadsTheMenuThreeAndAHalfSecondsAfterStartWhateverTheBarHolds) {
  for (float startingFill : {0.0f, 0.6f, 1.0f}) {
    SCOPED_TRACE(startingFill);
    // Each pass ends in scene 1, so the splash is loaded again to get a new bar and a new
    // countdown.
    world.loadSceneNow(0);
    bar().setFillAmount(startingFill);
    advance(1.75f);
    // Out-quad at half time has covered 1 - 0.5 * 0.5 = 0.75 of the way: a bar that starts at 0.6
    // reads 0.6 + 0.4 * 0.75 = 0.9.
    EXPECT_NEAR(bar().fillAmount(), startingFill + (1.0f - startingFill) * 0.75f, 0.01f)
        << "halfway in time, out-quad from the bar's own amount";
    // Stops two frames short of 3.5 s. The three frames after it end one frame past, so rounding
    // of the frame time does not decide the result.
    advance(1.75f - 2.0f / 60);
    EXPECT_EQ(world.activeScene(), 0) << "still filling just before 3.5 s";
    advance(3.0f / 60);
    EXPECT_EQ(world.activeScene(), 1);
  }
}

TEST_F(SplashSceneTest, LogoTiltsForTwoSecondsThenSwingsBackWithinTheThird) {
  engine::GameObject& logo = *world.find("Logo");
  advance(2.0f);
  EXPECT_NEAR(logo.eulerAngles().z, 345.0f, 0.5f);
  advance(1.05f);
  const float z = logo.eulerAngles().z;
  // Angles can read just under 360 near upright: 359.995 becomes -0.005 here and passes the
  // tolerance.
  EXPECT_NEAR(z > 180.0f ? z - 360.0f : z, 0.0f, 0.01f);
  EXPECT_EQ(world.activeScene(), 0) << "the bar is not full yet";
}

// The tilt is drawn: the logo's corners, and its title's with them, turn about its centre.
TEST_F(SplashSceneTest, TheLogoIsDrawnTiltedWithItsTitle) {
  engine::GameObject& logo = *world.find("Logo");
  engine::UiDrawList list;
  auto corner = [&](const engine::GameObject& object) {
    // Gathers on each call, so the corner is the one drawn at that moment.
    list.gather(world, engine::Canvas::kReferenceResolution);
    const engine::UiDraw* drawn = list.find(object);
    EXPECT_NE(drawn, nullptr);
    return drawn ? engine::Vec2(drawn->turn * engine::Vec4(drawn->rect.max, 0.0f, 1.0f)) : engine::Vec2(0.0f);
  };
  const engine::Vec2 upright = corner(logo);
  advance(2.0f);
  const engine::Vec2 tilted = corner(logo);
  EXPECT_GT(glm::distance(upright, tilted), 20.0f) << "a corner 400 px out moves about 100 px at 15 degrees";
  EXPECT_LT(tilted.y, upright.y) << "a clockwise tilt lowers the top right corner";
  const engine::UiDraw* title = list.find(*logo.child(0));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->turn, list.find(logo)->turn) << "the title turns with its logo";
}

}  // namespace
