/*
 * Hands out bullets from a list that is filled at start and extended when a search finds nothing
 * free. The caller gets a pointer to a pooled object, and UseTrail and UseFire walk the same list
 * to switch effects on.
 */
#include "guns/bullet_pooler.h"

#include "guns/object_pool.h"
#include "platform/render/trail.h"

void Bullet_Pooler::onCreate() { instance = this; }

void Bullet_Pooler::start() {
  if (bulletPrefab) pool::addCopies(gameObject(), *bulletPrefab, PoolSize, bullets);
}

engine::GameObject* Bullet_Pooler::GetBullet() {
  if (engine::GameObject* bullet = pool::takeFree(bullets, currentIndex)) return bullet;
  // With no template or a growth step below 1 the pool keeps its size, and callers must cope with
  // null.
  if (NewBulletCount < 1 || !bulletPrefab) return nullptr;
  pool::addCopies(gameObject(), *bulletPrefab, NewBulletCount, bullets);
  engine::GameObject* bullet = pool::takeFree(bullets, currentIndex);
  // A bullet made by growth leaves already flying, with the template's range.
  if (bullet) bullet->setActive(true);
  return bullet;
}

void Bullet_Pooler::UseTrail() {
  for (const auto& bullet : bullets) {
    // Effects are found by child order: child 0 of the template holds the trail, child 2 the fire.
    // Reordering its children breaks both methods.
    engine::GameObject* trailHolder = bullet ? bullet->child(0) : nullptr;
    if (!trailHolder) continue;
    if (auto* trail = trailHolder->getComponent<engine::Trail>()) trail->setEnabled(true);
  }
}

void Bullet_Pooler::UseFire() {
  for (const auto& bullet : bullets) {
    engine::GameObject* fire = bullet ? bullet->child(2) : nullptr;
    if (fire && !fire->activeInHierarchy()) fire->setActive(true);
  }
}

void Bullet_Pooler::visitRefs(engine::RefVisitor& visit) {
  visit(bulletPrefab);
  visit(bullets);
}
