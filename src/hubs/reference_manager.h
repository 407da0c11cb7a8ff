#pragma once
// The shared registry of a gameplay scene: the way in to the scene's hub, track
// mover, steering, sound and effect holders, and to the placed level layout.
//
// Rules
//  - The registry stores itself in instance when it is created; the next scene's
//    registry replaces it. Users read it in their start steps or later.
//  - Its references are set by the scene builder. It is placed once per scene,
//    never copied from a template, so it remaps no references.
//  - gameIndex belongs to the whole run: 1 until a layout has been chosen.

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class GlobalEventSystem;
class SplineMove;
class SoundManager;
class ParticleManager;
class PlayerController;
class Level;

class ReferenceManager : public engine::Behaviour<ReferenceManager> {
 public:
  static inline engine::Ref<ReferenceManager> instance;  // the live scene's registry

  engine::Ref<::GlobalEventSystem> globalEventSystem;  // the mission event hub
  engine::Ref<SplineMove> splineMove;                  // the rig's track mover
  engine::Ref<SoundManager> soundManager;              // the sound holder
  engine::Ref<ParticleManager> particleManager;        // the effect holder
  engine::Ref<PlayerController> playerController;      // the steering
  engine::Ref<engine::GameObject> addGunPosition;      // where add-gun gates fly to
  static inline int gameIndex = 1;                     // index of the chosen layout
  engine::Ref<Level> level;                            // the placed layout, once placed
  engine::Ref<engine::GameObject> blastParticle;       // the bomb's explosion template

  void onCreate() override;
};
