/*
 * Drives a scripted input through world frames and checks what game code would then read from it.
 * A test sets keys, pointer positions, touches or the button, runs one or more frames and compares
 * the readings. The fixture joins the input to the world both as a system and as the Input
 * service, so a behaviour can read the same state. Readings carry over from frame to frame, so the
 * order of the stages inside a test matters.
 */
#include <gtest/gtest.h>

#include "platform/input/scripted_input.h"
#include "support/game_test.h"

namespace engine {
namespace {

struct InputTest : GameTest {
  // The world belongs to the base class, so C++ destroys this member before it; the destructor has
  // to empty the world first.
  ScriptedInput input;

  InputTest() {
    world.addSystem(input);
    // Reader, further down, finds the input through world.service<Input>(), which relies on this
    // registration.
    world.provide<Input>(input);
  }
  ~InputTest() override { world.destroyAll(); }  // the objects go while the input still runs
  void frames(int count) {
    for (int i = 0; i < count; ++i) frame();
  }
};

TEST_F(InputTest, HorizontalEasesTowardsTheKeysAndBackAtThreeUnitsASecond) {
  struct Stage {
    const char* what;
    bool left, right;
    int frames;
    float expected;
  };
  // Each stage starts from the value the previous one left. A frame moves the axis by 3 / 60 =
  // 0.05: six frames reach 0.3, thirty more would add 1.5 but stop at 1, and twelve with no key
  // take off 0.6. On reversal the axis drops from -0.15 to 0 before it moves, giving 0.05 where
  // plain easing would give -0.1.
  const Stage stages[] = {
      {"ramps up", false, true, 6, 0.3f},
      {"stops at 1", false, true, 30, 1.0f},
      {"decays", false, false, 12, 0.4f},
      {"reaches 0", false, false, 30, 0.0f},
      {"ramps the other way", true, false, 3, -0.15f},
      {"snaps through 0 on reversal", false, true, 1, 0.05f},
      {"ramps on", false, true, 6, 0.35f},
      {"both keys held ease back to 0", true, true, 3, 0.2f},
  };
  for (const Stage& s : stages) {
    input.setKey(Key::Left, s.left);
    input.setKey(Key::Right, s.right);
    frames(s.frames);
    EXPECT_NEAR(input.axis("Horizontal"), s.expected, 1e-4f) << s.what;
  }
}

TEST_F(InputTest, HorizontalReadsTheLetterKeysAndIgnoresTheTimeScale) {
  // With the scale at 0 the axis still covers 10 × 0.05, so its easing has to run on unscaled
  // time.
  world.clock().timeScale = 0.0f;
  input.setKey(Key::A, true);
  frames(10);
  EXPECT_NEAR(input.horizontal(), -0.5f, 1e-4f);
  EXPECT_EQ(input.axis("Vertical"), 0.0f) << "unknown axes read 0";
}

TEST_F(InputTest, MouseXIsThisFramesPointerMovementTimesATenth) {
  input.setPointer(Vec2(100, 300));
  frames(1);
  input.setPointer(Vec2(140, 310));
  frames(1);
  EXPECT_FLOAT_EQ(input.axis("Mouse X"), 4.0f);
  // Both moves fall between the same two frames. The last frame saw the pointer at 140 and the
  // next sees it at 130, so the result is -10 × 0.1 = -1 and the detour to 120 leaves no trace.
  input.setPointer(Vec2(120, 310));
  input.setPointer(Vec2(130, 310));
  frames(1);
  EXPECT_FLOAT_EQ(input.mouseX(), -1.0f) << "only where the pointer ended counts";
  frames(1);
  EXPECT_FLOAT_EQ(input.mouseX(), 0.0f);
  EXPECT_EQ(input.mousePosition(), Vec2(130, 310));
}

TEST_F(InputTest, TouchesReportTheirMovementSinceTheLastFrame) {
  const int first = input.touchDown(Vec2(200, 400));
  frames(1);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
  EXPECT_EQ(input.touch(0).deltaPosition, Vec2(0.0f));

  // A finger is named by the id touchDown returned, while touch() takes a place in the current
  // list.
  input.setTouch(first, Vec2(230, 395));
  const int second = input.touchDown(Vec2(50, 50));
  frames(1);
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.touch(0).fingerId, first) << "the first finger down stays first";
  EXPECT_EQ(input.touch(0).deltaPosition, Vec2(30, -5));
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(input.touch(1).phase, TouchPhase::Began);

  frames(1);
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(input.touch(0).deltaPosition, Vec2(0.0f));

  input.endTouch(first);
  input.endTouch(second);
  frames(1);
  ASSERT_EQ(input.touchCount(), 2) << "lifted fingers are seen for one more frame";
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
  frames(1);
  EXPECT_EQ(input.touchCount(), 0);
  // An index outside the list, too large or negative, is allowed and yields an empty touch.
  EXPECT_EQ(input.touch(0).fingerId, -1) << "past the end: an empty touch";
  EXPECT_EQ(input.touch(-1).deltaPosition, Vec2(0.0f));
}

// In a landscape window the game's screen is the portrait frame in its middle:
// the pointer and touches count from the frame's corner.
TEST_F(InputTest, InAWideWindowPositionsAndTheScreenAreThoseOfItsPortraitFrame) {
  input.setScreenSize(900, 700);
  EXPECT_EQ(input.screenWidth(), 394);
  EXPECT_EQ(input.screenHeight(), 700);
  // The frame is 394 wide and centred, so its left edge lies at (900 - 394) / 2 = 253: a pointer
  // at 263 reads 10, and the touch at 453 reads 200.
  input.setPointer({263.0f, 20.0f});
  frames(1);
  EXPECT_EQ(input.mousePosition(), Vec2(10.0f, 20.0f));
  // No touchDown came first: setting an id that is not down yet starts a touch.
  input.setTouch(1, {453.0f, 300.0f});
  frames(1);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0).position, Vec2(200.0f, 300.0f));
}

TEST_F(InputTest, TheButtonReportsTheFramesItWentDownAndUp) {
  struct Step {
    const char* what;
    bool pressBefore, releaseBefore;
    bool held, down, up;
  };
  // The rows run in order on one button. In the last, press and release both arrive before the
  // frame, so down and up are reported together while held stays false.
  const Step steps[] = {
      {"pressed", true, false, true, true, false},
      {"held", false, false, true, false, false},
      {"released", false, true, false, false, true},
      {"idle", false, false, false, false, false},
      {"clicked between two frames", true, true, false, true, true},
  };
  for (const Step& s : steps) {
    if (s.pressBefore) input.setMouseButton(true);
    if (s.releaseBefore) input.setMouseButton(false);
    frames(1);
    EXPECT_EQ(input.mouseButton(), s.held) << s.what;
    EXPECT_EQ(input.mouseButtonDown(), s.down) << s.what;
    EXPECT_EQ(input.mouseButtonUp(), s.up) << s.what;
  }
}

TEST_F(InputTest, TheFirstTouchStandsInForTheMouse) {
  const int finger = input.touchDown(Vec2(10, 20));
  frames(1);
  EXPECT_TRUE(input.mouseButtonDown());
  EXPECT_EQ(input.mousePosition(), Vec2(10, 20));
  input.setTouch(finger, Vec2(60, 20));
  frames(1);
  EXPECT_TRUE(input.mouseButton());
  // The finger moved from 10 to 60, and mouseX applies the same tenth as for a pointer: 50 × 0.1 =
  // 5.
  EXPECT_FLOAT_EQ(input.mouseX(), 5.0f);
  input.endTouch(finger);
  frames(1);
  EXPECT_TRUE(input.mouseButtonUp());
  EXPECT_FALSE(input.mouseButton());
}

TEST_F(InputTest, AFingerDownAndUpBetweenTwoFramesIsStillATap) {
  const int finger = input.touchDown(Vec2(30, 40));
  input.endTouch(finger);
  frames(1);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(input.mouseButtonDown());
  EXPECT_EQ(input.mousePosition(), Vec2(30, 40));
  // The lift came before the first frame but is held back to this one, so that Began and Ended
  // each get a frame of their own.
  frames(1);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(input.mouseButtonUp());
  frames(1);
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_FALSE(input.mouseButton());
}

TEST_F(InputTest, EveryCallbackOfAFrameSeesTheSameInput) {
  struct Reader : Behaviour<Reader> {
    std::vector<float>* seen = nullptr;
    void fixedUpdate() override { seen->push_back(world().service<Input>().horizontal()); }
    void update() override { seen->push_back(world().service<Input>().horizontal()); }
  };
  std::vector<float> seen;
  world.create("reader").addComponent<Reader>().seen = &seen;
  input.setKey(Key::Right, true);
  // The axis advances once, by the whole frame: 3 × 0.05 = 0.15. Were it eased per physics step,
  // the three readings would differ.
  world.step(0.05f);  // two physics steps and an update
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_FLOAT_EQ(seen[0], 0.15f);
  EXPECT_EQ(seen[1], seen[0]);
  EXPECT_EQ(seen[2], seen[0]);
}

}  // namespace
}  // namespace engine
