#pragma once
// The sound holder of a gameplay scene: the sound sources that the rig,
// the track objects and the screens play. Each is set by the scene builder.

#include "platform/audio/sound_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class SoundManager : public engine::Behaviour<SoundManager> {
 public:
  engine::Ref<engine::SoundSource> bulletSound;   // once per volley
  engine::Ref<engine::SoundSource> tntSound;      // a bomb explodes
  engine::Ref<engine::SoundSource> winSound;      // the level-complete panel opens
  engine::Ref<engine::SoundSource> woodSound;     // a bullet hits bamboo
  engine::Ref<engine::SoundSource> stoneSound;    // a target gate breaks
  engine::Ref<engine::SoundSource> tickSound;     // the reward needle enters 2X
  engine::Ref<engine::SoundSource> runningSound;  // while the rig runs
  engine::Ref<engine::SoundSource> levelUpSound;  // the new-gun and bonus panels open
  engine::Ref<engine::SoundSource> gateHit;       // a bullet hits a stat gate
  engine::Ref<engine::SoundSource> cashPick;      // a cash or diamond pickup
  engine::Ref<engine::SoundSource> cashAdd;       // the reward's cash animation starts
  engine::Ref<engine::SoundSource> gateTake;      // the rig takes a green stat gate
  engine::Ref<engine::SoundSource> gateMiss;      // the rig runs through a red one
  engine::Ref<engine::SoundSource> towerFall;     // a tower comes down

  void playBulletSound();  // plays bulletSound from its start

  void visitRefs(engine::RefVisitor& visit) override;
};
