#include "track/track_cues.h"

#include "flow/reference_manager.h"
#include "platform/audio/sound_source.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/particle_effect.h"
#include "run/spline_move.h"

namespace {
ReferenceManager* registry() { return ReferenceManager::Instance.get(); }

void spawnCopy(const engine::GameObject& prefab, engine::Vec3 at) {
  engine::GameObject& copy = prefab.world().instantiate(prefab, at, engine::identityQuat());
  if (auto* effect = copy.getComponent<engine::ParticleEffect>(); effect && !effect->isPlaying()) effect->play();
}
}  // namespace

void PlayCue(SoundCue cue) {
  SoundManger* sounds = registry() ? registry()->sound_Manger.get() : nullptr;
  if (engine::SoundSource* source = sounds ? (sounds->*cue).get() : nullptr) source->play();
}

void SpawnEffect(EffectTemplate effect, engine::Vec3 at) {
  ParticleManager* effects = registry() ? registry()->particle_Manager.get() : nullptr;
  if (engine::GameObject* prefab = effects ? (effects->*effect).get() : nullptr) spawnCopy(*prefab, at);
}

void SpawnBlast(engine::Vec3 at) {
  if (engine::GameObject* prefab = registry() ? registry()->Blast_Partical.get() : nullptr) spawnCopy(*prefab, at);
}

void HopBack() {
  if (SplineMove* mover = registry() ? registry()->spline_Move.get() : nullptr) mover->FallBack();
}
