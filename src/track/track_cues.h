#pragma once
// The registry's shared pieces that track objects play and call: sound cues,
// effect templates and the rig's knock-back. Each does nothing while the
// registry or the piece it names is missing.

#include "hubs/particle_manager.h"
#include "hubs/sound_manager.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace engine {
class GameObject;
class SoundSource;
}  // namespace engine

using SoundCue = engine::Ref<engine::SoundSource> SoundManager::*;
using EffectTemplate = engine::Ref<engine::GameObject> ParticleManager::*;

void playCue(SoundCue cue);                                // plays one of the registry's sounds
void spawnEffect(EffectTemplate effect, engine::Vec3 at);  // a copy of an effect holder's template
void spawnBlast(engine::Vec3 at);                          // a copy of the registry's blast, started
void hopBack();                                            // fallBack of the track mover
