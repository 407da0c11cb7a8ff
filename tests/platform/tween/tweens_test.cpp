/*
 * Checks the values that tweens write over time: their start and end, easing, delays, loops, time
 * scale and completion. Each test creates tweens on a fixture object, advances the world by part
 * of the duration and compares what was written. Linear easing is set where the elapsed fraction
 * should equal the distance covered. A tween takes its start value when it begins to run, not when
 * it is made, and several tests change the target in between to show it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/tween/tween_fixture.h"

namespace engine {
namespace {

using TweensTest = TweenFixture;

// Compares axis by axis so that a failure names the axis. The tolerance absorbs the rounding of
// many small frame steps.
void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(TweensTest, PropertyTweensRunFromTheCurrentValueToExactlyTheirEnd) {
  struct Case {
    const char* name;
    std::function<Tween(Tweens&, GameObject&)> make;
    std::function<Vec3(const GameObject&)> read;
    Vec3 halfway;
    Vec3 end;
  };
  // Each object starts at (1, 2, 3) with scale 1, so halfway to z = 11 is 7 and halfway to scale 3
  // is 2. Axes that a tween does not drive must keep their value.
  const Case cases[] = {
      {"z",
       [](Tweens& t, GameObject& o) { return t.moveZ(o, 11.0f, 1.0f); },
       [](const GameObject& o) { return o.position(); },
       {1, 2, 7},
       {1, 2, 11}},
      {"position",
       [](Tweens& t, GameObject& o) { return t.move(o, Vec3(3, 4, 5), 1.0f); },
       [](const GameObject& o) { return o.position(); },
       {2, 3, 4},
       {3, 4, 5}},
      {"local",
       [](Tweens& t, GameObject& o) { return t.moveLocal(o, Vec3(-1, 2, 3), 1.0f); },
       [](const GameObject& o) { return o.localPosition(); },
       {0, 2, 3},
       {-1, 2, 3}},
      {"scale",
       [](Tweens& t, GameObject& o) { return t.scale(o, 3.0f, 1.0f); },
       [](const GameObject& o) { return o.localScale(); },
       {2, 2, 2},
       {3, 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& o = object(c.name, Vec3(1, 2, 3));
    c.make(tweens, o).setEase(Ease::Linear);
    world.advance(0.5f);
    expectNear(c.read(o), c.halfway);
    world.advance(0.5f);
    // No tolerance here: the last frame has to leave the end value itself, not a sum that is a
    // rounding error away.
    EXPECT_EQ(c.read(o), c.end);
  }
}

TEST_F(TweensTest, TheDefaultEaseIsOutQuad) {
  GameObject& o = object("o");
  tweens.moveZ(o, 1.0f, 1.0f);
  world.advance(0.5f);
  // OutQuad gives 1 - 0.5² = 0.75 at half time, where a linear tween would give 0.5.
  EXPECT_NEAR(o.position().z, 0.75f, 1e-4f);
}

TEST_F(TweensTest, AZTweenLeavesTheOtherAxesToWhoeverMovesThem) {
  struct Steer : Behaviour<Steer> {
    void update() override {
      // Reads the whole position and adds only to x, so the z written by the tween is carried
      // along.
      Vec3 p = gameObject().position();
      gameObject().setPosition(p + Vec3(0.1f, 0.0f, 0.0f));
    }
  };
  GameObject& rig = object("rig");
  rig.addComponent<Steer>();
  tweens.moveZ(rig, 10.0f, 1.0f).setEase(Ease::Linear);
  world.advance(1.0f);
  // 60 frames of 0.1 each. A tween that wrote back the x it saw at its start would undo these
  // steps.
  EXPECT_NEAR(rig.position().x, 6.0f, 1e-3f);
  EXPECT_EQ(rig.position().z, 10.0f);
}

TEST_F(TweensTest, ADelayedTweenStartsFromWhereTheTargetStandsAfterTheDelay) {
  GameObject& o = object("o");
  tweens.move(o, Vec3(10, 0, 0), 1.0f).setEase(Ease::Linear).setDelay(0.5f);
  world.advance(0.25f);
  // Moved during the delay, so the tween must start from 4 and not from 0.
  o.setPosition(Vec3(4, 0, 0));
  world.advance(0.2f);
  EXPECT_EQ(o.position(), Vec3(4, 0, 0)) << "nothing moves during the delay";
  // One second has passed: half for the delay and half of the run. From 4 to 10 that is 7; a start
  // at 0 would have given 5.
  world.advance(0.55f);
  expectNear(o.position(), Vec3(7, 0, 0));
}

TEST_F(TweensTest, RotationTakesTheShortWay) {
  GameObject& o = object("o");
  o.setEulerAngles(Vec3(0, 350, 0));
  tweens.rotate(o, Vec3(0, 20, 0), 1.0f).setEase(Ease::Linear);
  // Single frames are stepped so that every yaw on the way is checked. From 350 to 20 the short
  // way is 30 degrees through 360, so any yaw between 20 and 350 means the wrong direction.
  for (int frame = 0; frame < 60; ++frame) {
    world.step(1.0f / 60);
    const float yaw = o.eulerAngles().y;
    ASSERT_TRUE(yaw >= 349.9f || yaw <= 20.1f) << "swung the long way through " << yaw;
  }
  EXPECT_NEAR(o.eulerAngles().y, 20.0f, 1e-3f);
  GameObject& half = object("half");
  half.setEulerAngles(Vec3(0, 350, 0));
  tweens.rotate(half, Vec3(0, 20, 0), 1.0f).setEase(Ease::Linear);
  world.advance(0.5f);
  // Half of the 30 degrees is 15, and 350 + 15 wraps to 5. The long way would stand at 185.
  EXPECT_NEAR(half.eulerAngles().y, 5.0f, 1e-2f);
}

TEST_F(TweensTest, AJumpArcsOverItsPathAndEndsExactlyAtItsEndPoint) {
  GameObject& o = object("o", Vec3(0, 0, 0));
  const Vec3 end(-1.3f, 0.5f, 7.25f);
  tweens.jump(o, end, 1.0f, 2, 1.0f).setEase(Ease::Linear);
  world.advance(0.25f);  // top of the first arc
  // A quarter of the straight path to the end, plus the full jump height of 1 on y. The end point
  // is itself higher, so the arc is added to a rising line.
  expectNear(o.position(), Vec3(-0.325f, 0.125f + 1.0f, 1.8125f));
  world.advance(0.25f);  // back down between the two arcs
  expectNear(o.position(), Vec3(-0.65f, 0.25f, 3.625f));
  world.advance(0.5f);
  // The end must be hit exactly, although -1.3 has no exact float form.
  EXPECT_EQ(o.position(), end);
}

TEST_F(TweensTest, ValueTweensReadTheirStartAndWriteThroughTheSetter) {
  GameObject& owner = object("owner");
  float fill = 0.2f;
  int completions = 0;
  tweens
      .value(
          owner, [&] { return fill; }, [&](float v) { fill = v; }, 1.0f, 3.5f)
      .onComplete([&] { ++completions; });
  fill = 0.6f;  // what the image holds when the tween starts
  // A step of no length starts the tween, which reads 0.6, without using up any of its time.
  world.step(0.0f);
  world.advance(1.75f);
  // 1.75 of 3.5 seconds under the default OutQuad covers 0.75 of the way, so 0.6 grows to 0.9. A
  // start at the earlier 0.2 would give 0.8.
  EXPECT_NEAR(fill, 0.6f + 0.4f * 0.75f, 1e-3f);
  world.advance(1.75f);
  EXPECT_EQ(fill, 1.0f);
  EXPECT_EQ(completions, 1);
  world.advance(1.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, AnEndlessIncrementalLoopKeepsGrowingByItsEndValue) {
  GameObject& owner = object("road");
  Vec2 offset(0.0f);
  const Vec2 v(0.0f, 0.35f);
  Tween scroll = tweens
                     .value(
                         owner, [&] { return offset; }, [&](Vec2 o) { offset = o; }, v, 1.0f)
                     .setEase(Ease::Linear)
                     .setLoops(kEndless, LoopType::Incremental);
  world.advance(1.5f);
  // Each loop starts where the last one ended and adds 0.35, so one and a half loops give 0.525
  // and three give 1.05.
  EXPECT_NEAR(offset.y, 1.5f * v.y, 1e-4f);
  world.advance(1.5f);
  EXPECT_NEAR(offset.y, 3.0f * v.y, 1e-4f);
  EXPECT_TRUE(scroll.isActive());
}

TEST_F(TweensTest, LoopsRestartReplayOrAddUpAndCompleteAfterTheLast) {
  struct Case {
    LoopType type;
    float atOneAndAHalf;
    float end;
  };
  // After one and a half loops a restart stands at 0.5 again, while an incremental loop has added
  // 1 + 0.5. After two loops the yoyo is back at its start of 0.
  const Case cases[] = {
      {LoopType::Restart, 0.5f, 1.0f},
      {LoopType::Yoyo, 0.5f, 0.0f},
      {LoopType::Incremental, 1.5f, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    float x = 0.0f;
    int completions = 0;
    tweens
        .value(
            object("o"), [&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f)
        .setEase(c.type == LoopType::Yoyo ? Ease::InQuad : Ease::Linear)
        .setLoops(2, c.type)
        .onComplete([&] { ++completions; });
    world.advance(1.0f);
    // Completion belongs to the whole tween, so the end of the first loop must not report it.
    EXPECT_EQ(completions, 0);
    world.advance(0.5f);
    // Halfway back InQuad gives 0.5² = 0.25. Running the ease forwards on the way back would give
    // 1 - 0.25 = 0.75.
    EXPECT_NEAR(x, c.type == LoopType::Yoyo ? 0.25f : c.atOneAndAHalf, 1e-4f) << "a yoyo plays its ease backwards";
    world.advance(0.5f);
    EXPECT_EQ(x, c.end);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(TweensTest, GameTimeTweensFollowTheTimeScaleAndRealTimeOnesIgnoreIt) {
  struct Case {
    float timeScale;
    bool realTime;
    float after;
  };
  // Half a second of real time is no game time at scale 0 and a full second at scale 2, so the
  // game-time tween stays at 0 or is already done. The real-time one reaches 0.5 in both.
  const Case cases[] = {{0.0f, false, 0.0f}, {0.0f, true, 0.5f}, {2.0f, false, 1.0f}, {2.0f, true, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.timeScale << (c.realTime ? " real" : " game"));
    world.clock().timeScale = c.timeScale;
    GameObject& o = object("o");
    tweens.moveZ(o, 1.0f, 1.0f).setEase(Ease::Linear).setRealTime(c.realTime);
    world.advance(0.5f);
    EXPECT_NEAR(o.position().z, c.after, 1e-4f);
  }
}

TEST_F(TweensTest, TweensMadeByACompletionStartOnTheNextFrameWhereTheFirstEnded) {
  // The label pulse: up to 0.5, then down to 0.4 while it drifts, each in 0.1 s.
  GameObject& label = object("label");
  label.setLocalScale(Vec3(0.4f));
  tweens.scale(label, 0.5f, 0.1f).setEase(Ease::OutBounce).onComplete([&] {
    tweens.scale(label, 0.4f, 0.1f).setEase(Ease::OutBounce);
    tweens.moveZ(label, 1.0f, 0.1f);
  });
  world.advance(0.1f);
  // The completion has already made the two new tweens, but they do not run in this same frame:
  // the scale stays at exactly 0.5 and z at 0.
  EXPECT_EQ(label.localScale(), Vec3(0.5f));
  EXPECT_EQ(label.position().z, 0.0f);
  world.advance(0.1f);
  // The following 0.1 seconds are enough to finish both, so no frame is lost between the first
  // tween and its successors.
  EXPECT_EQ(label.localScale(), Vec3(0.4f));
  EXPECT_EQ(label.position().z, 1.0f);
  EXPECT_EQ(tweens.activeCount(), 0);
}

}  // namespace
}  // namespace engine
