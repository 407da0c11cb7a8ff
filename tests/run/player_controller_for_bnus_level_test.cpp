/*
 * Steers the bonus level's rig with scripted arrow keys and checks when it may move and how far.
 * The fixture puts tweens and input into the world before it builds scene 3. The single test then
 * takes the mission from idle through start to completion and reads the rig's x after each
 * stretch.
 */
#include "run/player_controller_for_bnus_level.h"

#include <gtest/gtest.h>

#include "flow/globel_event_system.h"
#include "flow/reference_manager.h"
#include "platform/input/scripted_input.h"
#include "platform/render/animator.h"
#include "platform/tween/tweens.h"
#include "scenes/prefabs/rig.h"
#include "scenes/scene_holders.h"
#include "support/game_test.h"

namespace {

class BonusSteeringTest : public GameTest {
 protected:
  BonusSteeringTest() {
    world.addSystem(tweens);
    world.provide(tweens);
    world.addSystem(input);
    world.provide<engine::Input>(input);
    loadScene(3, [&](engine::World& w) {
      buildRegistry(w);
      steering = buildBonusRig(w).getComponent<PlayerControllerForBnusLevel>();
    });
    // Unequal bounds tell the two sides apart: holding Right has to end at 0.4 and holding Left at
    // -0.5.
    steering->minClampX = -0.5f;
    steering->maxClampX = 0.4f;
    frame();
  }
  // The scene's objects go first, because tweens and input are members of this class and die
  // before anything the base class holds.
  ~BonusSteeringTest() override { world.destroyAll(); }
  GlobelEventSystem& hub() const { return *ReferenceManager::Instance->GlobelEventSystem; }
  float x() const { return steering->gameObject().position().x; }

  engine::Tweens tweens;
  engine::ScriptedInput input;
  PlayerControllerForBnusLevel* steering = nullptr;
};

TEST_F(BonusSteeringTest, RunsAndSteersInsideItsFixedBoundsFromStartToCompletion) {
  EXPECT_EQ(steering->Dino->lastTrigger(), "Idle");
  input.setKey(engine::Key::Right, true);
  advance(0.5f);
  EXPECT_EQ(x(), 0.0f) << "not before the start";

  hub().MissionStarted();
  EXPECT_EQ(steering->Dino->lastTrigger(), "Running");
  advance(2.0f);
  EXPECT_FLOAT_EQ(x(), 0.4f);
  input.setKey(engine::Key::Right, false);
  input.setKey(engine::Key::Left, true);
  advance(3.0f);
  EXPECT_FLOAT_EQ(x(), -0.5f);

  hub().MissionComplete();
  // The rig rests on the left bound here, so the key has to change to Right: a rig that still
  // steered would then leave -0.5.
  input.setKey(engine::Key::Left, false);
  input.setKey(engine::Key::Right, true);
  advance(1.0f);
  EXPECT_FLOAT_EQ(x(), -0.5f) << "not after completion";
}

}  // namespace
