#pragma once
// The real scene table with physics, scripted input and recording haptics, so
// that a stored level can be played through its layout's triggers.

#include "platform/haptics/recording_haptics.h"
#include "platform/input/scripted_input.h"
#include "platform/physics/physics.h"
#include "scenes/gameplay_fixture.h"

struct PhysicsGameplayTest : GameplayTest {
  PhysicsGameplayTest() {
    world.addSystem(physics);
    world.provide(physics);
    world.addSystem(input);
    world.provide<engine::Input>(input);
    world.provide<engine::Haptics>(haptics);
  }
  ~PhysicsGameplayTest() override { world.destroyAll(); }  // while physics still exists

  // Presses start and runs frames until the level-complete panel shows (at most a minute).
  void playToTheEnd(const std::function<void()>& eachFrame = {}) {
    ASSERT_TRUE(press("StartButton"));
    for (int f = 0; f < 60 * 60 && !shown("LvlCompleteMenu"); ++f) {
      frame();
      if (eachFrame) eachFrame();
    }
  }

  engine::Physics physics{world};
  engine::ScriptedInput input;
  engine::RecordingHaptics haptics;
};
