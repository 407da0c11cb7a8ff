/*
 * Keeps a pool of hit effects, copied from the prefab at start and enlarged by a batch when none
 * is free, and plays one by placing and then activating it.
 */
#include "rig/particle_pooler.h"

#include "rig/object_pool.h"

void ParticlePooler::onCreate() { instance = this; }

void ParticlePooler::start() {
  if (particlePrefab) pool::addCopies(gameObject(), *particlePrefab, poolSize, particles);
}

engine::GameObject* ParticlePooler::getParticle() {
  if (engine::GameObject* effect = pool::takeFree(particles, currentIndex)) return effect;
  // With newParticleCount below 1 the pool keeps its size and the caller gets null.
  if (newParticleCount < 1 || !particlePrefab) return nullptr;
  pool::addCopies(gameObject(), *particlePrefab, newParticleCount, particles);
  return pool::takeFree(particles, currentIndex);
}

void ParticlePooler::playParticleAtPosition(engine::Vec3 position) {
  engine::GameObject* effect = getParticle();
  if (!effect) return;
  // Placed while still inactive, so the effect never shows at its previous spot.
  effect->setPosition(position);
  effect->setActive(true);
}

void ParticlePooler::visitRefs(engine::RefVisitor& visit) {
  visit(particlePrefab);
  visit(particles);
}
