/*
 * Lends hit effects from a list filled in start(), adding copies when none is free. getParticle()
 * returns an effect still inactive; playParticleAtPosition() places and activates it.
 */
#include "rig/particle_pooler.h"

#include "rig/object_pool.h"

void ParticlePooler::onCreate() { instance = this; }

void ParticlePooler::start() {
  if (particlePrefab) pool::addCopies(gameObject(), *particlePrefab, poolSize, paricles);
}

engine::GameObject* ParticlePooler::getParticle() {
  if (engine::GameObject* effect = pool::takeFree(paricles, currentIndex)) return effect;
  if (newBulletCount < 1 || !particlePrefab) return nullptr;
  pool::addCopies(gameObject(), *particlePrefab, newBulletCount, paricles);
  return pool::takeFree(paricles, currentIndex);
}

void ParticlePooler::playParticleAtPosition(engine::Vec3 position) {
  engine::GameObject* effect = getParticle();
  if (!effect) return;
  // Placed before activation, so the effect does not start at its previous position.
  effect->setPosition(position);
  effect->setActive(true);
}

void ParticlePooler::visitRefs(engine::RefVisitor& visit) {
  visit(particlePrefab);
  visit(paricles);
}
