/*
 * Drives tween animation components through simulated time and compares the objects with values
 * worked out by hand. Each test attaches an animation, advances the world, then plays, kills,
 * restarts or resumes it and looks at the object again. The animations run linearly for one
 * second, so a position follows directly from the time elapsed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/tween/tween_animation.h"
#include "platform/tween/tween_fixture.h"

namespace engine {
namespace {

using TweenAnimationTest = TweenFixture;

// Sets the fields common to all tests; loops and loopType stay at their defaults unless the caller
// changes them.
TweenAnimation& animate(GameObject& o, TweenProperty property, Vec3 end, bool playOnStart) {
  TweenAnimation& a = o.addComponent<TweenAnimation>();
  a.property = property;
  a.endValue = end;
  a.duration = 1.0f;
  a.ease = Ease::Linear;
  a.playOnStart = playOnStart;
  return a;
}

TEST_F(TweenAnimationTest, PlaysOnStartOrWhenAskedAndKillLeavesItWhereItStands) {
  GameObject* pulse = nullptr;
  GameObject* needle = nullptr;
  TweenAnimation* swing = nullptr;
  world.batch([&] {
    pulse = &object("pulse");
    animate(*pulse, TweenProperty::Scale, Vec3(2.0f), true);
    needle = &object("needle");
    swing = &animate(*needle, TweenProperty::Rotation, Vec3(0, 0, 60), false);
    swing->loops = kEndless;
    swing->loopType = LoopType::Yoyo;
  });
  world.advance(0.5f);
  // Scale runs from 1 to 2, so half the second gives 1.5.
  EXPECT_NEAR(pulse->localScale().x, 1.5f, 1e-4f);
  EXPECT_EQ(needle->eulerAngles().z, 0.0f) << "waits to be played";

  swing->play();
  world.advance(1.5f);
  // The first second turns the needle from 0 to 60, and the next half second brings it back to 30.
  EXPECT_NEAR(needle->eulerAngles().z, 30.0f, 1e-2f) << "half way back on its second swing";
  EXPECT_EQ(pulse->localScale().x, 2.0f);

  swing->kill();
  EXPECT_FALSE(swing->isPlaying());
  world.advance(0.5f);
  EXPECT_NEAR(needle->eulerAngles().z, 30.0f, 1e-2f);
}

TEST_F(TweenAnimationTest, RestartGoesBackToTheStartValueAndPlaysFromThere) {
  // The gun panel: slid away by a plain tween, then brought back by its animation.
  GameObject* panel = nullptr;
  TweenAnimation* open = nullptr;
  world.batch([&] {
    panel = &object("panel", Vec3(0, -1919, 0));
    open = &animate(*panel, TweenProperty::LocalPosition, Vec3(0, 0, 0), true);
  });
  world.advance(1.0f);
  EXPECT_EQ(panel->localPosition(), Vec3(0, 0, 0));
  tweens.moveLocal(*panel, Vec3(0, -1919, 0), 0.3f);
  world.advance(0.3f);
  // The panel is put at neither end of its path, so the restart has to use the remembered start of
  // -1919 and not the place where it finds the panel.
  panel->setLocalPosition(Vec3(0, -500, 0));
  open->restart();
  EXPECT_EQ(panel->localPosition(), Vec3(0, -1919, 0));
  EXPECT_TRUE(open->isPlaying());
  world.advance(0.5f);
  // Half a second covers half of the way from -1919 to 0.
  EXPECT_NEAR(panel->localPosition().y, -959.5f, 1e-2f);
}

TEST_F(TweenAnimationTest, ACopyPlaysItsOwnAnimation) {
  GameObject& prefab = world.createTemplate("gate");
  animate(prefab, TweenProperty::PositionZ, Vec3(0, 0, 10), true);
  GameObject& a = world.instantiate(prefab, Vec3(0, 0, 0), identityQuat());
  world.advance(0.5f);
  // The source is halfway through its own run when it is copied, so any running state shared
  // between the two would show below.
  GameObject& b = world.instantiate(a, Vec3(5, 0, 0), identityQuat());
  world.step(0.0f);  // the copy starts and plays on its own
  b.getComponent<TweenAnimation>()->kill();
  world.advance(0.5f);
  EXPECT_EQ(a.position().z, 10.0f) << "killing the copy left the original running";
  EXPECT_FALSE(b.getComponent<TweenAnimation>()->isPlaying());
}

// A yoyo killed on either way and resumed goes on from where it stood the way it
// was going: 0.3 s later it stands where a run never killed stands 0.3 s after
// the moment of the kill.
class TweenAnimationResume : public TweenFixture, public ::testing::WithParamInterface<float> {};

// At 1.6 s the phase is 1.6, past the turn, giving 5 - 10 x 0.6 = -1; at 2.3 s the phase is 0.3,
// giving -5 + 3 = -2.
float yoyoAt(float seconds) {  // from -5 to 5 and back, 1 s each way, linear
  const float phase = std::fmod(seconds, 2.0f);
  return phase < 1.0f ? -5.0f + 10.0f * phase : 5.0f - 10.0f * (phase - 1.0f);
}

TEST_P(TweenAnimationResume, AKilledYoyoResumesWhereItStoodTheWayItWasGoing) {
  const float killedAt = GetParam();
  GameObject* needle = nullptr;
  TweenAnimation* swing = nullptr;
  world.batch([&] {
    needle = &object("needle", Vec3(-5, 0, 0));
    swing = &animate(*needle, TweenProperty::Position, Vec3(5, 0, 0), true);
    swing->loops = kEndless;
    swing->loopType = LoopType::Yoyo;
  });
  world.advance(killedAt, 0.05f);
  const float stood = needle->position().x;
  ASSERT_NEAR(stood, yoyoAt(killedAt), 1e-3f);
  swing->kill();
  world.advance(0.5f, 0.05f);
  EXPECT_EQ(needle->position().x, stood) << "killed where it stood";
  // Kills at 0.4 s and 1.6 s both leave the needle at -1 but heading opposite ways: 0.3 s later
  // the first must stand at 2, the second at -4. Remembering the position alone is not enough.
  swing->resume();
  world.advance(0.3f, 0.05f);
  EXPECT_NEAR(needle->position().x, yoyoAt(killedAt + 0.3f), 1e-3f);
  swing->resume();
  EXPECT_TRUE(swing->isPlaying()) << "a resume while it plays changes nothing";
  world.advance(0.1f, 0.05f);
  EXPECT_NEAR(needle->position().x, yoyoAt(killedAt + 0.4f), 1e-3f);
}

// Test names cannot contain a decimal point, so the time is given in whole tenths: 1.6 becomes
// After16Tenths.
INSTANTIATE_TEST_SUITE_P(KilledAt, TweenAnimationResume, ::testing::Values(0.4f, 1.6f, 2.3f), [](const auto& test) {
  return "After" + std::to_string(static_cast<int>(test.param * 10.0f)) + "Tenths";
});

}  // namespace
}  // namespace engine
