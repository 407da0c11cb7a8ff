#pragma once
// The registry's shared pieces that track objects play and call: sound cues,
// effect templates and the rig's knock-back. Each does nothing while the
// registry or the piece it names is missing.

#include "flow/particle_manager.h"
#include "flow/sound_manger.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace engine {
class GameObject;
class SoundSource;
}  // namespace engine

using SoundCue = engine::Ref<engine::SoundSource> SoundManger::*;
using EffectTemplate = engine::Ref<engine::GameObject> ParticleManager::*;

void PlayCue(SoundCue cue);                               // plays one of the registry's sounds
void SpawnEffect(EffectTemplate effect, engine::Vec3 at);  // a copy of an effect holder's template
void SpawnBlast(engine::Vec3 at);                          // a copy of the registry's blast, started
void HopBack();                                            // FallBack of the track mover
