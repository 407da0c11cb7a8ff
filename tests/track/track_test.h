#pragma once
// A small gameplay scene for the track objects' tests: tweens and physics
// running, a registry with its hub, sound holder and effect holder, a shooting
// mechanic whose statistics the tests set, and helpers that fire bullets and
// run the rig through an object the way the game does.

#include <memory>
#include <string>

#include "hubs/global_event_system.h"
#include "hubs/particle_manager.h"
#include "hubs/reference_manager.h"
#include "hubs/sound_manager.h"
#include "platform/audio/sound_source.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/tweens.h"
#include "platform/ui/world_text.h"
#include "rig/shooting_mechanic.h"
#include "support/call_counter.h"
#include "support/game_test.h"
#include "track/track_cues.h"

class TrackTest : public GameTest {
 protected:
  TrackTest();
  ~TrackTest() override;

  // A live object with a trigger box of the given size, for a behaviour to sit on.
  engine::GameObject& triggerBox(const std::string& name, engine::Vec3 at, engine::Vec3 size = {2, 2, 0.5f});
  // A world label under parent.
  engine::WorldText& label(engine::GameObject& parent);

  // One bullet fired at `target` from 2 units before it, flying on for 4 units.
  // True when something it hit used it up.
  bool shoot(const engine::GameObject& target);
  void shoot(const engine::GameObject& target, int bullets);
  // The rig runs through `target` from 2 units before it to 2 units past it.
  void runPlayerThrough(const engine::GameObject& target);
  void placePlayer(engine::Vec3 at);  // carries the rig there without sweeping its path
  // The rig runs into `target` and stays there; true when it was knocked back.
  bool knockedBackBy(const engine::GameObject& target);

  int plays(SoundCue cue) const { return (sounds->*cue)->playCount(); }
  int completions() const { return counter->calls; }

  engine::Tweens tweens;
  std::unique_ptr<engine::Physics> physics;
  ReferenceManager* registry = nullptr;
  GlobalEventSystem* hub = nullptr;
  SoundManager* sounds = nullptr;
  ParticleManager* effects = nullptr;
  ShootingMechanic* mechanic = nullptr;
  CallCounter* counter = nullptr;
  engine::GameObject* player = nullptr;
};
