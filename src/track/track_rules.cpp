#include "track/track_rules.h"

#include "guns/bullet.h"
#include "guns/particle_pooler.h"
#include "guns/shooting_mechanic.h"
#include "platform/core/game_object.h"
#include "track/hit_popups.h"

bool IsBullet(const engine::GameObject& object) {
  return object.getComponent<Bullet>() != nullptr || object.compareTag("Bullet");
}

bool IsPlayer(const engine::GameObject& object) { return object.compareTag("Player"); }

bool BulletsPierce() {
  const Shooting_Mechanic* mechanic = Shooting_Mechanic::instance.get();
  return mechanic && mechanic->UsePenetration;
}

float CurrentDamage() {
  const Shooting_Mechanic* mechanic = Shooting_Mechanic::instance.get();
  return mechanic ? mechanic->Shoot_Damage : 0.0f;
}

void ConsumeBullet(engine::GameObject& bullet) { bullet.setActive(false); }

void ConsumeUnlessPiercing(engine::GameObject& bullet) {
  if (!BulletsPierce()) ConsumeBullet(bullet);
}

void PlayHitEffect(engine::Vec3 position) {
  if (ParticlePooler* pool = ParticlePooler::instance.get()) pool->PlayParticleAtPosition(position);
}

void AnswerHit(const engine::GameObject& bullet, float damage, engine::GameObject* body) {
  PlayHitEffect(bullet.position());
  HitPopups* popups = HitPopups::instance.get();
  if (!popups) return;
  popups->showNumber(bullet.position(), damage);
  if (body) popups->shake(*body);
}
