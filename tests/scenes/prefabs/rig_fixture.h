#pragma once
// Behaviour tests of the running, steering and shooting rig: a small gameplay
// scene with the registry, the real rig prefab, both pools and a track end,
// on a World with tweens, physics, scripted input and recording haptics.

#include <functional>

#include "hubs/global_event_system.h"
#include "hubs/reference_manager.h"
#include "hubs/sound_manager.h"
#include "platform/haptics/recording_haptics.h"
#include "platform/input/scripted_input.h"
#include "platform/physics/physics.h"
#include "platform/render/animator.h"
#include "platform/tween/tweens.h"
#include "rig/bullet_pooler.h"
#include "rig/gun_stats.h"
#include "rig/player_controller.h"
#include "rig/shooting_mechanic.h"
#include "rig/spline_move.h"
#include "support/game_test.h"

class RigTest : public GameTest {
 protected:
  RigTest();
  ~RigTest() override;  // the objects go before the systems they call

  // Loads the scene: the rig at `rigZ`, the track end at `lastPointZ`, then `extra`.
  void buildScene(float rigZ = 0.0f, float lastPointZ = 100.0f, const std::function<void(engine::World&)>& extra = {});
  void startMission() { hub().missionStarted(); }
  void completeMission() { hub().missionComplete(); }
  void showGunSet(int index);  // shows gun set `index` alone and rebuilds the shoot points
  int bulletsInFlight() const;

  engine::GameObject& rig() const { return *rig_; }
  ShootingMechanic& mechanic() const { return *ShootingMechanic::instance; }
  SplineMove& mover() const { return *rig_->getComponent<SplineMove>(); }
  PlayerController& steering() const { return *rig_->getComponent<PlayerController>(); }
  engine::Animator& dino() const { return *mechanic().character; }
  GlobalEventSystem& hub() const { return *ReferenceManager::instance->globalEventSystem; }
  SoundManager& sounds() const { return *ReferenceManager::instance->soundManager; }
  int shotSounds() const { return sounds().bulletSound->playCount(); }

  GunStats table;  // three rows: fire rate 2, 4, 6; range 10, 20, 30; damage 1, 2, 3
  engine::Tweens tweens;
  engine::Physics physics{world};
  engine::ScriptedInput input;
  engine::RecordingHaptics haptics;

 private:
  engine::Ref<engine::GameObject> rig_;
};
