/*
 * Finds the shared sounds, effect templates and track mover through the ReferenceManager instance
 * anew on each call, so no pointer is kept that could outlive its object. Sounds and effects are
 * named by member pointers, which lets one function serve any matching field of the holder.
 */
#include "track/track_cues.h"

#include "hubs/reference_manager.h"
#include "platform/audio/sound_source.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/particle_effect.h"
#include "rig/spline_move.h"

namespace {
ReferenceManager* registry() { return ReferenceManager::instance.get(); }

void spawnCopy(const engine::GameObject& prefab, engine::Vec3 at) {
  engine::GameObject& copy = prefab.world().instantiate(prefab, at, engine::identityQuat());
  // An effect that already plays once the copy exists is left running, not started again.
  if (auto* effect = copy.getComponent<engine::ParticleEffect>(); effect && !effect->isPlaying()) effect->play();
}
}  // namespace

void playCue(SoundCue cue) {
  SoundManager* sounds = registry() ? registry()->soundManager.get() : nullptr;
  // For playCue(&SoundManager::stoneSound) this reads sounds->stoneSound.
  if (engine::SoundSource* source = sounds ? (sounds->*cue).get() : nullptr) source->play();
}

void spawnEffect(EffectTemplate effect, engine::Vec3 at) {
  ParticleManager* effects = registry() ? registry()->particleManager.get() : nullptr;
  if (engine::GameObject* prefab = effects ? (effects->*effect).get() : nullptr) spawnCopy(*prefab, at);
}

void spawnBlast(engine::Vec3 at) {
  if (engine::GameObject* prefab = registry() ? registry()->blastParticle.get() : nullptr) spawnCopy(*prefab, at);
}

void hopBack() {
  if (SplineMove* mover = registry() ? registry()->splineMove.get() : nullptr) mover->fallBack();
}
