/*
 * Checks how touch, mouse and keyboard input move the rig sideways, and how the number of active
 * guns limits that movement. Tests place the rig at a chosen x, feed input through the fixture,
 * run frames and compare the new x. Input state and the previous pointer position carry over
 * between frames, so presses and releases get frames of their own before a movement is measured.
 */
#include "rig/player_controller.h"

#include <gtest/gtest.h>

#include "scenes/prefabs/rig_fixture.h"

namespace {

class PlayerControllerTest : public RigTest {
 protected:
  void SetUp() override {
    buildScene();
    frame();
    startMission();
  }
  float x() const { return rig().position().x; }
  // Sets x directly, past the bounds if asked, and keeps z so the run along the track is not
  // disturbed.
  void putAt(float x) { rig().setPosition({x, 0.0f, rig().position().z}); }

  // Makes exactly `count` entries of the gun list active, adding entries as needed.
  void activeGuns(int count) {
    auto& guns = mechanic().guns;
    while (static_cast<int>(guns.size()) < count) guns.emplace_back(world.create("ExtraGun"));
    for (std::size_t k = 0; k < guns.size(); ++k) guns[k]->setActive(static_cast<int>(k) < count);
  }
};

TEST_F(PlayerControllerTest, TheBoundsFollowTheActiveGunCountWithTheirAsymmetries) {
  struct Case {
    int guns;
    float min, max;
  };
  // The limits are not symmetric for 2, 4 and 6 guns, and a count of 8 goes back to the widths
  // used for none or one.
  const Case cases[] = {{0, -0.8f, 0.8f}, {1, -0.8f, 0.8f},  {2, -0.8f, 0.85f}, {3, -0.75f, 0.75f}, {4, -0.75f, 0.7f},
                        {5, -0.7f, 0.7f}, {6, -0.6f, 0.65f}, {7, -0.6f, 0.6f},  {8, -0.8f, 0.8f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.guns);
    activeGuns(c.guns);
    putAt(5.0f);
    frame();
    EXPECT_FLOAT_EQ(x(), c.max);
    putAt(-5.0f);
    frame();
    EXPECT_FLOAT_EQ(x(), c.min);
  }
}

TEST_F(PlayerControllerTest, GoingFromTwoToSevenGunsPullsTheRigInOnTheNextSteeredFrame) {
  activeGuns(2);
  // 0.8 lies inside the limit of 0.85 for two guns but outside the 0.6 for seven.
  putAt(0.8f);
  frame();
  EXPECT_FLOAT_EQ(x(), 0.8f);
  activeGuns(7);
  frame();
  EXPECT_FLOAT_EQ(x(), 0.6f);
}

TEST_F(PlayerControllerTest, EachInputPathMovesTheRigByItsOwnRule) {
  steering().inputSpeed = 2.0f;
  // One percent of a 540 px width is 5.4 px, so 27 px counts as 5. With a gain of 2 the expected
  // move is 10 units per second times one frame.
  const float percent = 540 * 0.01f;
  // Only the first of two fingers steers: 27 px right is 5 % of the width.
  const int first = input.touchDown({100, 100});
  const int second = input.touchDown({400, 100});
  frame();
  putAt(0.0f);
  input.setTouch(first, {127, 100});
  // The second finger goes 200 px the other way, so counting it would turn the movement around.
  input.setTouch(second, {200, 100});
  frame();
  EXPECT_NEAR(x(), 2.0f * (27 / percent) * kFrame, 1e-5f);
  // A finger that stays put gives no movement, but the bounds still hold.
  putAt(3.0f);
  frame();
  EXPECT_FLOAT_EQ(x(), 0.8f);
  input.endTouch(first);
  input.endTouch(second);
  frame();
  frame();

  // The mouse path applies the gain twice: 10 px is 1 on "Mouse X".
  input.setPointer({200, 300});
  input.setMouseButton(true);
  // The press gets its own frame before the rig is centred, which keeps the pointer's jump to the
  // start out of the measured 10 px.
  frame();
  putAt(0.0f);
  input.setKey(engine::Key::Right, true);  // ignored while the button is held
  input.setPointer({210, 300});
  frame();
  EXPECT_NEAR(x(), 2.0f * 2.0f * 1.0f * kFrame, 1e-5f);
  input.setMouseButton(false);
  frame();

  // The keyboard path applies it once, with the eased axis.
  putAt(0.0f);
  frame();
  EXPECT_NEAR(x(), 2.0f * input.axis("Horizontal") * kFrame, 1e-5f);
  EXPECT_GT(x(), 0.0f);
}

// A drag of 270 px (half the width) over 0.25 s, fed as the window would at each rate.
TEST_F(PlayerControllerTest, TheSameDragMovesTheRigTheSameDistanceAtAnyFrameRate) {
  enum class Device { Touch, Mouse };
  for (Device device : {Device::Touch, Device::Mouse}) {
    // Filled by the 60 fps pass, which must stay first in the list because the other rates are
    // compared with it.
    float moved60 = 0.0f;
    for (int fps : {60, 30, 144, 300}) {
      SCOPED_TRACE(testing::Message() << (device == Device::Touch ? "touch " : "mouse ") << fps << " fps");
      // Whole-number division gives 7 frames at 30 fps, a little under a quarter second, but the
      // last frame still reaches the full 270 px.
      const int frames = fps / 4;
      const float seconds = 1.0f / static_cast<float>(fps);
      steering().inputSpeed = 0.4f;  // keeps the whole drag inside the bounds
      input.setPointer({100, 300});
      world.step(seconds);
      int finger = -1;
      if (device == Device::Touch) finger = input.touchDown({100, 300});
      input.setMouseButton(device == Device::Mouse);
      world.step(seconds);
      putAt(-0.7f);
      for (int k = 1; k <= frames; ++k) {
        const engine::Vec2 at{100.0f + 270.0f * static_cast<float>(k) / static_cast<float>(frames), 300.0f};
        if (finger >= 0) input.setTouch(finger, at);
        input.setPointer(at);
        world.step(seconds);
      }
      const float moved = x() + 0.7f;
      if (fps == 60) moved60 = moved;
      // Without this a rig that did not move at all would pass, as 0 would be compared with 0.
      EXPECT_GT(moved, 0.05f);
      EXPECT_NEAR(moved, moved60, moved60 * 0.01f);
      if (finger >= 0) input.endTouch(finger);
      input.setMouseButton(false);
      world.step(seconds);
      world.step(seconds);
    }
  }
}

TEST_F(PlayerControllerTest, ADragAcrossTheWholeScreenTakesTheRigFromOneBoundToTheOther) {
  for (bool touch : {true, false}) {
    SCOPED_TRACE(touch ? "touch" : "mouse");
    input.setPointer({0, 300});
    frame();
    int finger = touch ? input.touchDown({0, 300}) : -1;
    input.setMouseButton(!touch);
    frame();
    putAt(-0.8f);
    for (int k = 1; k <= 30; ++k) {  // half a second, 18 px a frame
      // Thirty steps of 18 px make 540 px, the whole width.
      const engine::Vec2 at{18.0f * static_cast<float>(k), 300.0f};
      if (touch) input.setTouch(finger, at);
      input.setPointer(at);
      frame();
    }
    EXPECT_FLOAT_EQ(x(), 0.8f);
    if (touch) input.endTouch(finger);
    input.setMouseButton(false);
    frame();
    frame();
  }
}

TEST_F(PlayerControllerTest, InputHasNoEffectBeforeTheStartAtAGunTableOrAfterCompletion) {
  enum class Moment { BeforeStart, AtTable, AfterCompletion };
  for (Moment moment : {Moment::BeforeStart, Moment::AtTable, Moment::AfterCompletion}) {
    SCOPED_TRACE(static_cast<int>(moment));
    buildScene();
    frame();
    if (moment != Moment::BeforeStart) startMission();
    if (moment == Moment::AtTable) steering().canControl = false;
    if (moment == Moment::AfterCompletion) completeMission();
    // An x of 3 is far outside the bounds, so clamping would show here as clearly as steering.
    putAt(3.0f);
    input.setKey(engine::Key::Right, true);
    advance(0.3f);
    EXPECT_EQ(x(), 3.0f) << "neither moved nor clamped";
    input.setKey(engine::Key::Right, false);
  }
}

}  // namespace
