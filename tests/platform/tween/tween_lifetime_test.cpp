/*
 * Checks when tweens and delayed calls stop, and what their handles do afterwards. A tween can
 * complete, be killed by handle or identifier, or die with its target or its owner, and only
 * completion may run its callback. Handles outlive their tweens, so the tests keep using them
 * after the end and while other tweens come and go, to show that a handle reaches its own tween or
 * nothing.
 */
#include <gtest/gtest.h>

#include "platform/tween/tween_fixture.h"

namespace engine {
namespace {

using TweenLifetimeTest = TweenFixture;

TEST_F(TweenLifetimeTest, DelayedCallsRunInRealTimeEvenWhenTheGameIsPaused) {
  // With the time scale at 0 game time stands still, so only real time can make the call fire.
  world.clock().timeScale = 0.0f;
  int fired = 0;
  Tween call = tweens.delayedCall(object("flow"), 0.5f, [&] { ++fired; });
  world.advance(0.45f);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(call.isActive());
  world.advance(0.05f);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(call.isActive());
  // The call fires once: another full second adds nothing.
  world.advance(1.0f);
  EXPECT_EQ(fired, 1);
}

TEST_F(TweenLifetimeTest, AStoppedTweenStaysWhereItStoodAndNeverCompletes) {
  enum class How { Handle, Identifier };
  for (How how : {How::Handle, How::Identifier}) {
    SCOPED_TRACE(how == How::Handle ? "by handle" : "by identifier");
    GameObject& rig = object("rig");
    int completions = 0;
    Tween run = tweens.moveZ(rig, 10.0f, 1.0f).setEase(Ease::Linear).setId("MoveFB").onComplete([&] { ++completions; });
    world.advance(0.5f);
    if (how == How::Handle)
      run.kill();
    else
      tweens.kill("MoveFB");
    EXPECT_FALSE(run.isActive());
    world.advance(1.0f);
    // Ten units in one linear second put the rig at 5 when it is stopped, and the further second
    // must not move it.
    EXPECT_NEAR(rig.position().z, 5.0f, 1e-4f);
    EXPECT_EQ(completions, 0);
  }
}

TEST_F(TweenLifetimeTest, StoppingByIdentifierKillsEveryTweenWithItAndNoOther) {
  GameObject& a = object("a");
  GameObject& b = object("b");
  // The two tweens that share an identifier differ in target and property, while b also has a
  // tween under another identifier. The match must therefore go by identifier, not by object.
  Tween first = tweens.moveZ(a, 1.0f, 1.0f).setId("TableAnim");
  Tween second = tweens.scale(b, 2.0f, 1.0f).setId("TableAnim");
  Tween other = tweens.moveZ(b, 1.0f, 1.0f).setId("MoveFB");
  Tween unnamed = tweens.moveZ(a, 1.0f, 1.0f);
  tweens.kill("TableAnim");
  tweens.kill("");
  EXPECT_FALSE(first.isActive());
  EXPECT_FALSE(second.isActive());
  EXPECT_TRUE(other.isActive());
  EXPECT_TRUE(unnamed.isActive());
}

TEST_F(TweenLifetimeTest, StoppingADeadOrUnknownTweenDoesNothing) {
  GameObject& o = object("o");
  // A handle made without a tween refers to nothing, and using it must be harmless.
  Tween none;
  none.kill();
  EXPECT_FALSE(none.isActive());
  tweens.kill("nobody has this");

  Tween done = tweens.moveZ(o, 1.0f, 0.1f);
  world.advance(0.2f);
  EXPECT_FALSE(done.isActive());
  // The finished tween's record now holds a new tween: the old handle must not reach it.
  Tween fresh = tweens.moveZ(o, 2.0f, 1.0f).setEase(Ease::Linear);
  done.kill();
  done.kill();
  // Had these reached the new tween, it would loop without end and still count as active below, or
  // its completion would run FAIL.
  done.setEase(Ease::InBack).setLoops(kEndless).onComplete([] { FAIL(); });
  EXPECT_TRUE(fresh.isActive());
  world.advance(1.0f);
  EXPECT_EQ(o.position().z, 2.0f);
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenLifetimeTest, TweensAndCallsOfObjectsGoneWithASceneLoadNeverCallBack) {
  struct Gate : Behaviour<Gate> {};
  int callbacks = 0;
  Tween sceneTween, sceneCall, keptTween;
  Ref<GameObject> kept;
  world.registerScene(2, [&](World& w) {
    GameObject& gate = w.create("gate");
    Gate& behaviour = gate.addComponent<Gate>();
    sceneTween = tweens.moveZ(gate, 5.0f, 1.0f).onComplete([&] { ++callbacks; });
    // The owner here is a component and not the object itself; it goes away with its object all
    // the same.
    sceneCall = tweens.delayedCall(behaviour, 1.0f, [&] { ++callbacks; });
    // A kept object's tween owned by a scene object dies with its owner.
    kept = &w.create("kept");
    w.keepAcrossLoads(*kept);
    tweens.scale(*kept, 2.0f, 1.0f).setOwner(gate).onComplete([&] { ++callbacks; });
    // The counterpart to the tween above: its target is kept and no scene object owns it, so it
    // must survive the load.
    keptTween = tweens.moveZ(*kept, 3.0f, 1.0f);
  });
  world.registerScene(1, [](World& w) { w.create("menu"); });
  world.loadSceneNow(2);
  world.advance(0.5f);
  world.loadScene(1);
  // The load is only requested above; this frame carries it out and takes the gate with it.
  world.step(1.0f / 60);
  EXPECT_FALSE(sceneTween.isActive());
  EXPECT_FALSE(sceneCall.isActive());
  EXPECT_TRUE(keptTween.isActive());
  const float scaleAtLoad = kept->localScale().x;
  world.advance(2.0f);
  EXPECT_EQ(callbacks, 0);
  // The scale tween was still short of its end when its owner went, so an unchanged scale shows
  // that it stopped at the load.
  EXPECT_EQ(kept->localScale().x, scaleAtLoad);
  EXPECT_EQ(kept->position().z, 3.0f) << "the kept object's own tween ran on";
}

TEST_F(TweenLifetimeTest, ATweenDiesWithItsTargetEvenWhenSomethingElseOwnsIt) {
  GameObject& mover = object("mover");
  GameObject& character = object("character");
  int arrived = 0;
  // The reverse of a dead owner: the owner lives on and the target goes.
  Tween walk = tweens.move(character, Vec3(0, 0, 4), 1.0f).setOwner(mover).onComplete([&] { ++arrived; });
  world.advance(0.5f);
  world.destroy(character);
  world.advance(1.0f);
  EXPECT_FALSE(walk.isActive());
  EXPECT_EQ(arrived, 0);
}

// Tweens that end or die make room for the others: the ones behind them, and the
// ones made by a callback in the middle of a frame, keep answering to their handles.
TEST_F(TweenLifetimeTest, HandlesKeepTheirTweensWhileOthersComeAndGo) {
  GameObject& o = object("o");
  float a = 0.0f, b = 0.0f, c = 0.0f, late = 0.0f;
  Tween first = tweens.value(
      o, [&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f);
  Tween second = tweens
                     .value(
                         o, [&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f)
                     .setEase(Ease::Linear);
  Tween made;
  // Its setter stops the tween behind it in the same frame: that one is not set again.
  Tween third;
  // third is declared before this tween because the setter captures it by reference, but its tween
  // is made afterwards and so stands behind this one.
  Tween killer = tweens
                     .value(
                         o, [] { return 0.0f; },
                         [&](float v) {
                           if (v > 0.2f) third.kill();
                         },
                         1.0f, 1.0f)
                     .setEase(Ease::Linear);
  third = tweens
              .value(
                  o, [&] { return c; }, [&](float v) { c = v; }, 1.0f, 1.0f)
              .setEase(Ease::Linear);
  // This makes a tween from inside a callback, about 0.1 seconds in, while the other tweens are in
  // progress.
  tweens.delayedCall(o, 0.1f, [&] {
    made = tweens
               .value(
                   o, [&] { return late; }, [&](float v) { late = v; }, 1.0f, 1.0f)
               .setEase(Ease::Linear);
  });
  world.advance(0.2f);
  // The oldest tween goes first, leaving a gap in front of all the others.
  first.kill();
  const float cAtKill = c;
  world.advance(0.1f);
  EXPECT_FALSE(third.isActive());
  // The setter passes 0.2 about 0.2 seconds in and stops third before its own turn in that frame,
  // so c keeps its earlier value.
  EXPECT_EQ(c, cAtKill);
  second.setEase(Ease::InQuad);  // reaches its own tween after the records behind the dead moved
  made.setLoops(2);
  world.advance(0.2f);
  // 0.5 seconds have passed in all. The ease was changed at 0.3, yet the value is 0.5² = 0.25, so
  // a new ease applies to the whole tween and not just to the rest of it.
  EXPECT_NEAR(b, 0.5f * 0.5f, 1e-3f);
  EXPECT_NEAR(late, 0.4f, 0.02f);  // started a frame after the call
  // This brings the total to 1.95 seconds. The one-second tweens are over, while made, started at
  // about 0.1 with two loops, ends only after about 2.1.
  world.advance(1.45f);
  EXPECT_TRUE(made.isActive()) << "its second loop runs";
  EXPECT_FALSE(second.isActive());
  EXPECT_EQ(b, 1.0f);
  EXPECT_FALSE(killer.isActive());
  // Only made is left: two tweens were killed, two completed and the delayed call has fired.
  EXPECT_EQ(tweens.activeCount(), 1);
}

}  // namespace
}  // namespace engine
