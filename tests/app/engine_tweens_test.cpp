/*
 * Runs a move and a delayed call, both 0.5 s long, for exactly that time: both must be complete by
 * the last frame, with z exactly 2.
 */
#include <gtest/gtest.h>

#include "app/engine_fixture.h"
#include "platform/tween/tweens.h"

namespace engine {
namespace {

using EngineTweens = SteppedEngineFixture;

TEST_F(EngineTweens, TheProgramsWorldRunsTweensAndDelayedCalls) {
  World& world = engine.world;
  GameObject& o = world.create("o");
  int calls = 0;
  Tweens::of(world).moveZ(o, 2.0f, 0.5f);
  Tweens::of(world).delayedCall(o, 0.5f, [&] { ++calls; });
  world.advance(0.5f);
  EXPECT_EQ(o.position().z, 2.0f);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
