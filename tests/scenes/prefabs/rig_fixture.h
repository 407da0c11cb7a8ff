#pragma once
// Behaviour tests of the running, steering and shooting rig: a small gameplay
// scene with the registry, the real rig prefab, both pools and a track end,
// on a World with tweens, physics, scripted input and recording haptics.

#include <functional>

#include "flow/globel_event_system.h"
#include "flow/reference_manager.h"
#include "flow/sound_manger.h"
#include "guns/bullet_pooler.h"
#include "guns/shooting_mechanic.h"
#include "guns/upgrade_gun_shooting.h"
#include "platform/haptics/recording_haptics.h"
#include "platform/input/scripted_input.h"
#include "platform/physics/physics.h"
#include "platform/render/animator.h"
#include "platform/tween/tweens.h"
#include "run/player_controller.h"
#include "run/spline_move.h"
#include "support/game_test.h"

class RigTest : public GameTest {
 protected:
  RigTest();
  ~RigTest() override;  // the objects go before the systems they call

  // Loads the scene: the rig at `rigZ`, the track end at `lastPointZ`, then `extra`.
  void buildScene(float rigZ = 0.0f, float lastPointZ = 100.0f,
                  const std::function<void(engine::World&)>& extra = {});
  void startMission() { hub().MissionStarted(); }
  void completeMission() { hub().MissionComplete(); }
  void showGunSet(int index);  // shows gun set `index` alone and rebuilds the shoot points
  int bulletsInFlight() const;

  engine::GameObject& rig() const { return *rig_; }
  Shooting_Mechanic& mechanic() const { return *Shooting_Mechanic::instance; }
  SplineMove& mover() const { return *rig_->getComponent<SplineMove>(); }
  PlayerController& steering() const { return *rig_->getComponent<PlayerController>(); }
  engine::Animator& dino() const { return *mechanic().Dino; }
  GlobelEventSystem& hub() const { return *ReferenceManager::Instance->GlobelEventSystem; }
  SoundManger& sounds() const { return *ReferenceManager::Instance->sound_Manger; }
  int shotSounds() const { return sounds().bullet_sound->playCount(); }

  UpgradeGunShooting table;  // three rows: fire rate 2, 4, 6; range 10, 20, 30; damage 1, 2, 3
  engine::Tweens tweens;
  engine::Physics physics{world};
  engine::ScriptedInput input;
  engine::RecordingHaptics haptics;

 private:
  engine::Ref<engine::GameObject> rig_;
};
