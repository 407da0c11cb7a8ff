/*
 * Builds a template for a particle burst that lasts kHitEffectSeconds and then deactivates its
 * object, and a pool object whose ParticlePooler gets a newly built template as its prefab.
 */
#include "scenes/prefabs/hit_effect.h"

#include "platform/render/particle_effect.h"

engine::GameObject& buildHitEffectPrefab(engine::World& world) {
  engine::GameObject& effect = world.createTemplate("HitEffect");
  engine::ParticleEffect& burst = effect.addComponent<engine::ParticleEffect>();
  burst.duration = kHitEffectSeconds;
  burst.deactivateWhenDone = true;
  return effect;
}

ParticlePooler& buildHitEffectPool(engine::World& world) {
  engine::GameObject& pool = world.create("ParticlePooler");
  ParticlePooler& pooler = pool.addComponent<ParticlePooler>();
  pooler.particlePrefab = buildHitEffectPrefab(world);
  return pooler;
}
