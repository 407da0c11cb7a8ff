/*
 * Keeps a pool of effect objects and shows one at a requested position. PlayParticleAtPosition
 * takes its effect from GetParticle, which extends the pool when nothing is free; if that fails
 * too, no effect appears.
 */
#include "guns/particle_pooler.h"

#include "guns/object_pool.h"

void ParticlePooler::onCreate() { instance = this; }

void ParticlePooler::start() {
  if (particlePrefab) pool::addCopies(gameObject(), *particlePrefab, PoolSize, paricles);
}

engine::GameObject* ParticlePooler::GetParticle() {
  if (engine::GameObject* effect = pool::takeFree(paricles, currentIndex)) return effect;
  if (NewBulletCount < 1 || !particlePrefab) return nullptr;
  pool::addCopies(gameObject(), *particlePrefab, NewBulletCount, paricles);
  return pool::takeFree(paricles, currentIndex);
}

void ParticlePooler::PlayParticleAtPosition(engine::Vec3 Position) {
  engine::GameObject* effect = GetParticle();
  if (!effect) return;
  // The effect is placed while still inactive, so whatever starts on activation starts at
  // Position.
  effect->setPosition(Position);
  effect->setActive(true);
}

void ParticlePooler::visitRefs(engine::RefVisitor& visit) {
  visit(particlePrefab);
  visit(paricles);
}
