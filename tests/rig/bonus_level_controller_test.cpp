/*
 * Runs the bonus rig with steering keys held down and checks where it stands at each stage of a
 * mission. The hub's missionStarted and missionComplete open and close steering, so keys that move
 * the rig between the two must leave it in place outside them.
 */
#include "rig/bonus_level_controller.h"

#include <gtest/gtest.h>

#include "hubs/global_event_system.h"
#include "hubs/reference_manager.h"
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
      steering = buildBonusRig(w).getComponent<BonusLevelController>();
    });
    // The bounds differ in size, so a mix-up of the two sides would show in the final x.
    steering->minClampX = -0.5f;
    steering->maxClampX = 0.4f;
    frame();
  }
  ~BonusSteeringTest() override { world.destroyAll(); }
  GlobalEventSystem& hub() const { return *ReferenceManager::instance->globalEventSystem; }
  float x() const { return steering->gameObject().position().x; }

  engine::Tweens tweens;
  engine::ScriptedInput input;
  BonusLevelController* steering = nullptr;
};

TEST_F(BonusSteeringTest, RunsAndSteersInsideItsFixedBoundsFromStartToCompletion) {
  EXPECT_EQ(steering->character->lastTrigger(), "Idle");
  input.setKey(engine::Key::Right, true);
  advance(0.5f);
  EXPECT_EQ(x(), 0.0f) << "not before the start";

  hub().missionStarted();
  EXPECT_EQ(steering->character->lastTrigger(), "Running");
  advance(2.0f);
  EXPECT_FLOAT_EQ(x(), 0.4f);
  input.setKey(engine::Key::Right, false);
  input.setKey(engine::Key::Left, true);
  advance(3.0f);
  EXPECT_FLOAT_EQ(x(), -0.5f);

  hub().missionComplete();
  input.setKey(engine::Key::Left, false);
  // Right would move the rig off its left bound if steering were still on.
  input.setKey(engine::Key::Right, true);
  advance(1.0f);
  EXPECT_FLOAT_EQ(x(), -0.5f) << "not after completion";
}

}  // namespace
