#pragma once
// A World wired with every system a gameplay frame runs, as the program wires
// them: an in-memory store, tweens, physics, scripted input and recorded haptics.

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/haptics/recording_haptics.h"
#include "platform/input/scripted_input.h"
#include "platform/physics/physics.h"
#include "platform/store/memory_store.h"
#include "platform/tween/tweens.h"

class ShootingMechanic;

namespace bench {

struct GameplayWorld {
  GameplayWorld() {
    world.addSystem(physics);
    world.provide<engine::Store>(store);
    world.addSystem(tweens);
    world.provide(tweens);
    world.provide(physics);
    world.addSystem(input);
    world.provide<engine::Input>(input);
    world.provide<engine::Haptics>(haptics);
  }
  ~GameplayWorld() { world.destroyAll(); }  // objects go while the systems they call still exist

  engine::Log log;
  engine::Random random{1};
  engine::World world{log, random};
  engine::MemoryStore store;
  engine::Tweens tweens;
  engine::Physics physics{world};
  engine::ScriptedInput input;
  engine::RecordingHaptics haptics;
};

// The rig's four-gun set fires at `fireRate` and `range`, piercing or not, and the run starts.
void startFiring(ShootingMechanic& mechanic, float fireRate, float range, bool piercing);
int bulletsInFlight();  // active bullets of the scene's bullet pool

}  // namespace bench
