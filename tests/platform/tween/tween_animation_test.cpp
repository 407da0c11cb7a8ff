/*
 * Checks the component that plays a tween from settings stored on a game object: starting by
 * itself or on request, stopping, restarting and being copied. Each test configures it through one
 * helper, then advances the world and reads the object's transform.
 */
#include <gtest/gtest.h>

#include "platform/tween/tween_animation.h"
#include "platform/tween/tween_fixture.h"

namespace engine {
namespace {

using TweenAnimationTest = TweenFixture;

// One second of linear motion makes the elapsed time equal to the fraction of the way covered, so
// the expected values can be read off directly.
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
  EXPECT_NEAR(pulse->localScale().x, 1.5f, 1e-4f);
  EXPECT_EQ(needle->eulerAngles().z, 0.0f) << "waits to be played";

  swing->play();
  world.advance(1.5f);
  // The needle turns 60 degrees in a second, so 1.5 seconds take it up to 60 and back down to 30.
  EXPECT_NEAR(needle->eulerAngles().z, 30.0f, 1e-2f) << "half way back on its second swing";
  EXPECT_EQ(pulse->localScale().x, 2.0f);

  swing->kill();
  EXPECT_FALSE(swing->isPlaying());
  world.advance(0.5f);
  // A kill jumps neither to the end value nor back to the start.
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
  // A third position, neither the start nor the end, shows that restart does not continue from
  // where the panel happens to be.
  panel->setLocalPosition(Vec3(0, -500, 0));
  open->restart();
  EXPECT_EQ(panel->localPosition(), Vec3(0, -1919, 0));
  EXPECT_TRUE(open->isPlaying());
  world.advance(0.5f);
  // Half of the way from -1919 to 0.
  EXPECT_NEAR(panel->localPosition().y, -959.5f, 1e-2f);
}

TEST_F(TweenAnimationTest, ACopyPlaysItsOwnAnimation) {
  GameObject& prefab = world.createTemplate("gate");
  animate(prefab, TweenProperty::PositionZ, Vec3(0, 0, 10), true);
  GameObject& a = world.instantiate(prefab, Vec3(0, 0, 0), identityQuat());
  world.advance(0.5f);
  // The source is an instance in the middle of its own animation, not the template, so the copy
  // must not share the running tween.
  GameObject& b = world.instantiate(a, Vec3(5, 0, 0), identityQuat());
  world.step(0.0f);  // the copy starts and plays on its own
  b.getComponent<TweenAnimation>()->kill();
  world.advance(0.5f);
  EXPECT_EQ(a.position().z, 10.0f) << "killing the copy left the original running";
  EXPECT_FALSE(b.getComponent<TweenAnimation>()->isPlaying());
}

}  // namespace
}  // namespace engine
