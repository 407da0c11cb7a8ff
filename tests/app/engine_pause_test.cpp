// A paused World, as the program runs it: game time, physics, frame updates,
// game-time calls, tweens and delayed calls stand still; the systems and the
// pause-proof calls go on; on resuming everything carries on from where it stood.

#include <gtest/gtest.h>

#include "app/engine_fixture.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace engine {
namespace {

using EnginePause = SteppedEngineFixture;

struct Ticks : Behaviour<Ticks> {
  int updates = 0;
  void update() override { ++updates; }
};

// Counts frames from the timers step, which a system still gets while the World is paused; a
// behaviour's update does not run then.
struct FrameCount : System {
  int frames = 0;
  void timers(const Clock&) override { ++frames; }
};

TEST_F(EnginePause, APausedWorldHoldsEverythingOfTheGameAndRunsItsSystemsAndPauseProofCalls) {
  World& world = engine.world;
  GameObject& shot = world.create("shot");
  shot.addComponent<SphereCollider>().radius = 0.1f;
  Rigidbody& body = shot.addComponent<Rigidbody>();
  body.isKinematic = true;
  body.velocity = Vec3(0, 0, 10);
  Ticks& ticks = shot.addComponent<Ticks>();
  GameObject& slider = world.create("slider");
  engine.tweens.moveLocal(slider, Vec3(10, 0, 0), 2.0f);
  // Real time alone does not carry a tween through a pause: this one must stand still like the
  // game-time slider, while the call marked setRunsWhilePaused below goes on.
  engine.tweens.moveLocal(world.create("ui slider"), Vec3(10, 0, 0), 2.0f).setRealTime();
  int delayed = 0, pauseProof = 0, timed = 0;
  engine.tweens.delayedCall(shot, 0.5f, [&] { ++delayed; });
  engine.tweens.delayedCall(shot, 0.5f, [&] { ++pauseProof; }).setRunsWhilePaused();
  world.invokeAfter(ticks, 0.5f, [&] { ++timed; });
  FrameCount systemFrames;
  world.addSystem(systemFrames);
  // A quarter second leaves all three 0.5 s calls pending and both 2 s tweens midway, so the pause
  // catches each of them in progress.
  world.advance(0.25f);

  const double gameTime = world.clock().time;
  const Vec3 shotAt = shot.position(), sliderAt = slider.position();
  const Vec3 uiAt = world.find("ui slider")->position();
  const int updates = ticks.updates, framesBefore = systemFrames.frames;
  world.setPaused(true);
  world.advance(3.0f);
  EXPECT_EQ(world.clock().time, gameTime);
  EXPECT_EQ(shot.position(), shotAt) << "no physics step";
  EXPECT_EQ(slider.position(), sliderAt) << "no game-time tween";
  EXPECT_EQ(world.find("ui slider")->position(), uiAt) << "no real-time tween";
  EXPECT_EQ(ticks.updates, updates) << "no frame update";
  EXPECT_EQ(delayed + timed, 0) << "no delayed or timed call";
  EXPECT_EQ(pauseProof, 1) << "the pause-proof call ran in real time";
  EXPECT_EQ(systemFrames.frames, framesBefore + 180) << "the systems saw every frame";

  world.setPaused(false);
  // Game time is now 0.25 + 0.3 = 0.55 s, just past the 0.5 s delays. The wide tolerance accepts x
  // from 0.25 to 5.25; a tween that had run on through the 3 s pause would have reached 10.
  world.advance(0.3f);
  EXPECT_EQ(delayed, 1);
  EXPECT_EQ(timed, 1);
  EXPECT_GT(shot.position().z, shotAt.z);
  EXPECT_NEAR(slider.position().x, 10.0f * 0.55f / 2.0f, 2.5f) << "the tween goes on from where it stood";
  // The World belongs to the fixture and outlives this local system, so the system is taken out
  // before it goes out of scope.
  world.removeSystem(systemFrames);
}

}  // namespace
}  // namespace engine
