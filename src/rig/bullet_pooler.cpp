/*
 * Lends bullets from a list filled in start() and searched round robin through currentIndex.
 * getBullet() adds copies only when that search finds none free, and the two effect switches walk
 * the same list.
 */
#include "rig/bullet_pooler.h"

#include "platform/render/trail.h"
#include "rig/object_pool.h"

void BulletPooler::onCreate() { instance = this; }

void BulletPooler::start() {
  if (bulletPrefab) pool::addCopies(gameObject(), *bulletPrefab, poolSize, bullets);
}

engine::GameObject* BulletPooler::getBullet() {
  if (engine::GameObject* bullet = pool::takeFree(bullets, currentIndex)) return bullet;
  if (newBulletCount < 1 || !bulletPrefab) return nullptr;
  pool::addCopies(gameObject(), *bulletPrefab, newBulletCount, bullets);
  // The copies just appended are inactive, so this second search can find one.
  engine::GameObject* bullet = pool::takeFree(bullets, currentIndex);
  // A bullet made by growth leaves already flying, with the template's range.
  if (bullet) bullet->setActive(true);
  return bullet;
}

void BulletPooler::useTrail() {
  for (const auto& bullet : bullets) {
    engine::GameObject* trailHolder = bullet ? bullet->child(0) : nullptr;
    if (!trailHolder) continue;
    if (auto* trail = trailHolder->getComponent<engine::Trail>()) trail->setEnabled(true);
  }
}

void BulletPooler::useFire() {
  for (const auto& bullet : bullets) {
    // Children are reached by position, 0 for the trail and 2 for the fire, so their order in the
    // template matters.
    engine::GameObject* fire = bullet ? bullet->child(2) : nullptr;
    if (fire && !fire->activeInHierarchy()) fire->setActive(true);
  }
}

void BulletPooler::visitRefs(engine::RefVisitor& visit) {
  visit(bulletPrefab);
  visit(bullets);
}
