#pragma once
// The sound holder of a gameplay scene: the eleven sound sources that the rig,
// the track objects and the screens play. Each is set by the scene builder.

#include "platform/audio/sound_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class SoundManger : public engine::Behaviour<SoundManger> {
 public:
  engine::Ref<engine::SoundSource> bullet_sound;  // once per volley
  engine::Ref<engine::SoundSource> tnt_sound;     // a bomb explodes
  engine::Ref<engine::SoundSource> Win_sound;     // the level-complete panel opens
  engine::Ref<engine::SoundSource> Wood_sound;    // a bullet hits bamboo
  engine::Ref<engine::SoundSource> Stone_sound;   // a target gate breaks
  engine::Ref<engine::SoundSource> Tik_sound;     // the reward needle enters 2X
  engine::Ref<engine::SoundSource> Dino_Running;  // while the rig runs
  engine::Ref<engine::SoundSource> Lvl_up;        // the new-gun and bonus panels open
  engine::Ref<engine::SoundSource> Gate_Hit;      // a bullet hits a stat gate
  engine::Ref<engine::SoundSource> Cash_Pick;     // a cash or diamond pickup
  engine::Ref<engine::SoundSource> Cash_Add;      // the reward's cash animation starts

  void PlayBulletSound();  // plays bullet_sound from its start

  void visitRefs(engine::RefVisitor& visit) override;
};
