/*
 * Answers track objects from shared instances looked up anew on each call, so a change to the
 * mechanic's damage or piercing counts from the next call. A missing instance gives a neutral
 * answer: no piercing, 0 damage, no effect.
 */
#include "track/track_rules.h"

#include "hubs/mission.h"
#include "platform/core/game_object.h"
#include "rig/bullet.h"
#include "rig/particle_pooler.h"
#include "rig/shooting_mechanic.h"
#include "track/hit_popups.h"

bool isBullet(const engine::GameObject& object) {
  return object.getComponent<Bullet>() != nullptr || object.compareTag("Bullet");
}

bool isPlayer(const engine::GameObject& object) { return object.compareTag("Player") && !missionIsComplete(); }

bool bulletsPierce() {
  const ShootingMechanic* mechanic = ShootingMechanic::instance.get();
  return mechanic && mechanic->usePenetration;
}

float currentDamage() {
  const ShootingMechanic* mechanic = ShootingMechanic::instance.get();
  return mechanic ? mechanic->shootDamage : 0.0f;
}

void consumeBullet(engine::GameObject& bullet) { bullet.setActive(false); }

void consumeUnlessPiercing(engine::GameObject& bullet) {
  if (!bulletsPierce()) consumeBullet(bullet);
}

void playHitEffect(engine::Vec3 position) {
  if (ParticlePooler* pool = ParticlePooler::instance.get()) pool->playParticleAtPosition(position);
}

// The sparks come before the popups check, so they still play without popups; the number and the
// shake are then both skipped.
void answerHit(const engine::GameObject& bullet, float damage, engine::GameObject* body) {
  playHitEffect(bullet.position());
  HitPopups* popups = HitPopups::instance.get();
  if (!popups) return;
  popups->showNumber(bullet.position(), damage);
  if (body) popups->shake(*body);
}
